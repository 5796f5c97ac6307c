#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/storage/SqliteStore.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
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
  std::sort(found.begin(), found.end());
  return found;
}

TEST(SqliteStore, CommittedEntriesSurviveReopeningAndUncommittedOnesDoNot) {
  test::TempFolder folder;
  fs::path profile = folder.Path() / "nested" / "profile";
  {
    SqliteStore store(profile);
    store.SetInt("playerbestchapterlevel", 3);
    store.SetFloat("SOUND_VOLUME", 0.25f);
    store.SetText("playerminestamina", "-1");
    ASSERT_TRUE(store.Commit());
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
  EXPECT_EQ(reopened.GetText("value1"), hostile[1]) << "the entries table is still there";
}

TEST(SqliteStore, CorruptFileIsMovedAsideIntactAndAFreshProfileStarts) {
  const std::string garbage = "this is not a database\n" + std::string(5000, '\x7f');
  const std::string walGarbage = "not a write-ahead log either";
  test::TempFolder folder;
  fs::path db = folder.Path() / "profile.db";
  WriteFile(db, garbage);
  WriteFile(db.string() + "-wal", walGarbage);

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
  EXPECT_EQ(aside[1].string(), aside[0].string() + "-wal");
  EXPECT_EQ(ReadFile(aside[1]), walGarbage);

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
    for (int i = 0; i < 2000; ++i) store.SetText("key" + std::to_string(i), std::string(100, 'a' + i % 26));
    store.Commit();
    store.SharedDatabase().Execute("PRAGMA wal_checkpoint(TRUNCATE)");
  }
  std::string bytes = ReadFile(db);
  ASSERT_GT(bytes.size(), 20000u);
  for (size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(i * 31);
  WriteFile(db, bytes);

  LogCapture log;
  SqliteStore store(folder.Path());
  EXPECT_FALSE(store.HasKey("key5"));
  auto aside = FilesStartingWith(folder.Path(), "profile.db.corrupt-");
  ASSERT_FALSE(aside.empty());
  EXPECT_EQ(ReadFile(aside[0]), bytes) << "the damaged file is kept as it was";
  EXPECT_TRUE(log.Contains("was corrupt; it was moved aside"));
}

TEST(SqliteStore, UnwritableFolderKeepsTheGameGoingInMemory) {
  test::TempFolder folder;
  fs::path notAFolder = folder.Path() / "file";
  WriteFile(notAFolder, "occupied");
  LogCapture log;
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
