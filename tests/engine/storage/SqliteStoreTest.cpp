/*
 * Checks what the database store adds to the common rules: entries last across reopening, odd text
 * survives, and a profile that cannot be used is set aside instead of being overwritten. Most
 * tests work on a fresh folder in steps: a first store or a plain file write prepares profile.db,
 * a new store opens it, and the test then compares entries, log lines and the files left in the
 * folder. Inner scopes close one store before the next step reads or reopens its files. The last
 * tests cover a profile locked by another connection and a folder that cannot be created.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/storage/SqliteStore.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  // Binary mode on both the reading and the writing side keeps the bytes unchanged, which the
  // exact comparisons of moved files rely on.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
  // Directory order is unspecified. Sorting puts a database ahead of its log, since a name comes
  // before the same name with "-wal" added; callers rely on that for index 0.
  std::sort(found.begin(), found.end());
  return found;
}

TEST(SqliteStore, CommittedEntriesSurviveReopeningAndUncommittedOnesDoNot) {
  test::TempFolder folder;
  // Neither folder level exists yet, so opening the store has to create both.
  fs::path profile = folder.Path() / "nested" / "profile";
  {
    SqliteStore store(profile);
    store.SetInt("playerbestchapterlevel", 3);
    store.SetFloat("SOUND_VOLUME", 0.25f);
    store.SetText("playerminestamina", "-1");
    ASSERT_TRUE(store.Commit());
    // Written after the commit and left pending when the scope ends; closing the store must not
    // save it, so the reopened one still has 3.
    store.SetInt("playerbestchapterlevel", 4);
    store.SetText("unsaved", "lost");
  }
  EXPECT_TRUE(fs::exists(profile / "profile.db"));
  SqliteStore reopened(profile);
  EXPECT_EQ(reopened.GetInt("playerbestchapterlevel"), 3);
  EXPECT_EQ(reopened.GetFloat("SOUND_VOLUME"), 0.25f);
  EXPECT_EQ(reopened.GetText("playerminestamina"), "-1");
  EXPECT_FALSE(reopened.HasKey("unsaved"));
}

TEST(SqliteStore, HostileTextRoundTripsByteForByteAsKeyAndValue) {
  const std::string hostile[] = {
      "it's \"quoted\"",
      "'); DROP TABLE entries; --",
      "line one\nline two\r\n\ttabbed",
      "SELECT * FROM entries WHERE key = ?1 OR 1=1",
      "Chương 1: Đồng cỏ 🌾 — ½",
      "\xF0\x9F\x98\x80 trailing spaces   ",
      std::string(200000, 'x') + "end",
  };
  test::TempFolder folder;
  {
    SqliteStore store(folder.Path());
    // Each string is stored once as its own key and once under a plain key, so a failure shows
    // whether the key or the value was altered.
    for (size_t i = 0; i < std::size(hostile); ++i) {
      store.SetText(hostile[i], hostile[i]);
      store.SetText("value" + std::to_string(i), hostile[i]);
    }
    ASSERT_TRUE(store.Commit());
  }
  SqliteStore reopened(folder.Path());
  for (size_t i = 0; i < std::size(hostile); ++i) {
    EXPECT_EQ(reopened.GetText(hostile[i]), hostile[i]) << "key " << i;
    EXPECT_EQ(reopened.GetText("value" + std::to_string(i)), hostile[i]) << "value " << i;
  }
  // Index 1 is the string with DROP TABLE in it.
  EXPECT_EQ(reopened.GetText("value1"), hostile[1]) << "the entries table is still there";
}

TEST(SqliteStore, CorruptFileIsMovedAsideIntactAndAFreshProfileStarts) {
  const std::string garbage = "this is not a database\n" + std::string(5000, '\x7f');
  const std::string walGarbage = "not a write-ahead log either";
  test::TempFolder folder;
  fs::path db = folder.Path() / "profile.db";
  WriteFile(db, garbage);
  // SQLite looks for a write-ahead log under the database's name plus "-wal", so one left behind
  // would stand beside the fresh database.
  WriteFile(db.string() + "-wal", walGarbage);

  // Capturing starts before the store is opened, because the move is reported while opening.
  LogCapture log;
  {
    SqliteStore store(folder.Path());
    EXPECT_TRUE(store.SharedDatabase().IsOnDisk());
    EXPECT_FALSE(store.HasKey("playercurrency"));
    store.SetInt("fresh", 1);
    EXPECT_TRUE(store.Commit());
  }
  auto aside = FilesStartingWith(folder.Path(), "profile.db.corrupt-");
  ASSERT_EQ(aside.size(), 2u) << "the database and its log are moved together";
  EXPECT_EQ(ReadFile(aside[0]), garbage);
  // The log keeps the same new base name as its database, so the two still belong together after
  // the move.
  EXPECT_EQ(aside[1].string(), aside[0].string() + "-wal");
  EXPECT_EQ(ReadFile(aside[1]), walGarbage);

  // Both paths have to appear in the same line; two separate messages with one path each would not
  // pass.
  bool named = false;
  for (const auto& line : log.Lines())
    named |= line.find(db.string()) != std::string::npos && line.find(aside[0].string()) != std::string::npos;
  EXPECT_TRUE(named) << "one error names the profile and where it went";

  SqliteStore reopened(folder.Path());
  EXPECT_EQ(reopened.GetInt("fresh"), 1);
  EXPECT_EQ(FilesStartingWith(folder.Path(), "profile.db.corrupt-").size(), 2u) << "a sound file stays where it is";
}

TEST(SqliteStore, DamagedPagesOfARealDatabaseCountAsCorrupt) {
  test::TempFolder folder;
  fs::path db = folder.Path() / "profile.db";
  {
    SqliteStore store(folder.Path());
    // 2000 values of 100 characters make a database of many pages, well over the 20000 bytes
    // required below.
    for (int i = 0; i < 2000; ++i) store.SetText("key" + std::to_string(i), std::string(100, 'a' + i % 26));
    store.Commit();
    // Copies the write-ahead log into profile.db and empties it; otherwise entries could still sit
    // in the log, out of reach of the damage done to the main file.
    store.SharedDatabase().Execute("PRAGMA wal_checkpoint(TRUNCATE)");
  }
  std::string bytes = ReadFile(db);
  ASSERT_GT(bytes.size(), 20000u);
  // The first 4096 bytes stay as they are, including the 100-byte header by which SQLite
  // recognises a database, so the fault has to be found deeper in. From there each seventh byte is
  // replaced: byte 4096 becomes 0, byte 4103 becomes 0xD9.
  for (size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(i * 31);
  WriteFile(db, bytes);

  LogCapture log;
  SqliteStore store(folder.Path());
  EXPECT_FALSE(store.HasKey("key5"));
  auto aside = FilesStartingWith(folder.Path(), "profile.db.corrupt-");
  ASSERT_FALSE(aside.empty());
  EXPECT_EQ(ReadFile(aside[0]), bytes) << "the damaged file is kept as it was";
  EXPECT_TRUE(log.Contains("was corrupt (it failed its integrity check); it was moved aside"));
}

// A profile that holds nothing the game can read is never taken for a new
// player's without a word: an empty file, or a database without its table of
// entries (the ledger beside it kept), is moved aside like a damaged one.
TEST(SqliteStore, AnEmptyFileOrALostEntriesTableIsMovedAsideAndSaidSo) {
  // `spoil` leaves a damaged profile.db in the folder, and `reason` is the text expected in
  // brackets in the log message.
  struct Case {
    const char* name;
    std::function<void(const fs::path& folder)> spoil;
    const char* reason;
  };
  const Case cases[] = {
      {"empty file", [](const fs::path& folder) { WriteFile(folder / "profile.db", ""); }, "the file is empty"},
      {"entries dropped",
       [](const fs::path& folder) {
         SqliteStore store(folder);
         store.SetInt("playeracclevel", 7);
         store.Commit();
         // A table besides the entries shows that a database which still holds something counts as
         // damaged too once its entries are gone.
         store.SharedDatabase().Execute("CREATE TABLE purchase_ledger (id INTEGER PRIMARY KEY)");
         store.SharedDatabase().Execute("DROP TABLE entries");
       },
       "its table of entries is missing"},
      {"every table dropped",
       [](const fs::path& folder) {
         SqliteStore store(folder);
         store.SetInt("playeracclevel", 7);
         store.Commit();
         store.SharedDatabase().Execute("DROP TABLE entries");
       },
       "its table of entries is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    c.spoil(folder.Path());
    // The store inside `spoil` is closed by now, so these are the bytes the next opening finds.
    const std::string before = ReadFile(folder.Path() / "profile.db");
    // Created after the spoiling, so only messages from the opening below are captured.
    LogCapture log;
    {
      SqliteStore store(folder.Path());
      EXPECT_TRUE(store.SharedDatabase().IsOnDisk());
      EXPECT_TRUE(log.Contains(std::string("was corrupt (") + c.reason + "); it was moved aside"));
      store.SetInt("fresh", 1);
      EXPECT_TRUE(store.Commit());
    }
    auto aside = FilesStartingWith(folder.Path(), "profile.db.corrupt-");
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(ReadFile(aside[0]), before) << "the file is kept as it was";
    // A separate capture is needed, as `log` already holds the message about the first opening.
    LogCapture again;
    SqliteStore reopened(folder.Path());
    EXPECT_EQ(reopened.GetInt("fresh"), 1);
    EXPECT_FALSE(again.Contains("corrupt")) << "the new profile is sound";
  }
}

// Another process holding the profile (a second copy of the game) makes the
// writes wait, then refuses them until the next commit, which fails and says
// so: nothing is written outside a transaction, and a save is never written
// in part even when the other process lets go halfway through it.
TEST(SqliteStore, WritesRefusedWhileAnotherProcessHoldsTheStoreMakeTheWholeSaveFail) {
  test::TempFolder folder;
  // Two stores on one folder have separate connections, which compete for SQLite's write lock as
  // two processes would.
  SqliteStore other(folder.Path());
  SqliteStore store(folder.Path());
  // Keeps the refused write short: it gives up after about 20 ms.
  store.SharedDatabase().SetBusyWait(std::chrono::milliseconds(20));
  other.SetInt("other", 1);  // holds the write lock until it commits

  LogCapture log;
  store.SetInt("playeracclevel", 5);
  EXPECT_TRUE(log.Contains("is held by another process; the changes until the next save are refused"));
  ASSERT_TRUE(other.Commit());
  store.SetText("playercurrency", "{}");  // the lock is free again, but the save is already broken
  // The write above must not open a transaction of its own, or the save would go through with the
  // currency but without the level.
  EXPECT_FALSE(store.SharedDatabase().InTransaction());
  // The failed commit also ends the refusal, which is why the same writes succeed further down.
  EXPECT_FALSE(store.Commit());
  EXPECT_TRUE(log.Contains("The save was refused: another process holds the profile database"));
  // Read through the other store, so the answer comes from the database and not from pending
  // changes of `store`.
  EXPECT_FALSE(other.HasKey("playeracclevel"));
  EXPECT_FALSE(other.HasKey("playercurrency"));

  // The next save goes through whole.
  store.SetInt("playeracclevel", 5);
  store.SetText("playercurrency", "{}");
  EXPECT_TRUE(store.Commit());
  EXPECT_EQ(other.GetInt("playeracclevel"), 5);
  EXPECT_EQ(other.GetText("playercurrency"), "{}");
}

TEST(SqliteStore, UnwritableFolderKeepsTheGameGoingInMemory) {
  test::TempFolder folder;
  fs::path notAFolder = folder.Path() / "file";
  WriteFile(notAFolder, "occupied");
  LogCapture log;
  // A folder cannot be made beneath an ordinary file, whatever the user's rights; removing write
  // permission would not stop root.
  SqliteStore store(notAFolder / "profile");
  EXPECT_FALSE(store.SharedDatabase().IsOnDisk());
  EXPECT_TRUE(log.Contains("the profile will not be saved this session"));
  store.SetInt("level", 2);
  EXPECT_TRUE(store.Commit());
  EXPECT_EQ(store.GetInt("level"), 2);
  EXPECT_EQ(ReadFile(notAFolder), "occupied");
}

}  // namespace
}  // namespace engine
