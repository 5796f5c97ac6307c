/*
 * Puts a memory store and a database store through the same tests, so that code written against
 * their shared interface can use one in place of the other. Each test runs once per parameter:
 * SetUp builds the store the parameter names, and the test body reaches it only through Store().
 * Writes are read back both before and after Commit, which sets the state that DiscardUncommitted
 * returns to.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/SqliteStore.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

// The rules every store keeps, run against the memory store and the database.
class KeyValueStoreTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    // A parameter other than "Sqlite" gets the memory store, so a third store needs its own branch
    // here as well as a new value at the bottom.
    if (GetParam() == "Sqlite")
      store_ = std::make_unique<SqliteStore>(folder_.Path());
    else
      store_ = std::make_unique<MemoryStore>();
  }
  KeyValueStore& Store() { return *store_; }

  // Declared before store_ because members are destroyed in reverse order: the store closes its
  // database before the folder is removed.
  test::TempFolder folder_;
  std::unique_ptr<KeyValueStore> store_;
};

TEST_P(KeyValueStoreTest, EveryKindRoundTripsExactly) {
  Store().SetInt("big", INT64_MIN);
  Store().SetInt("playeracclevel", 7);
  Store().SetFloat("Path_time", 599.9f);
  Store().SetText("playercurrency", R"({"GOLD":1000000,"GEM":10000})");
  Store().SetText("empty", "");
  // A zero byte first would cut the blob to nothing if it were handled as a C string, and 0xff is
  // not valid UTF-8.
  const StoredBlob bytes{{std::byte{0}, std::byte{0xff}, std::byte{'x'}}};
  Store().Set("bytes", bytes);
  Store().Set("no bytes", StoredBlob{});
  ASSERT_TRUE(Store().Commit());

  EXPECT_EQ(Store().GetInt("big"), INT64_MIN);
  EXPECT_EQ(Store().GetInt("playeracclevel"), 7);
  EXPECT_EQ(Store().GetFloat("Path_time"), 599.9f);
  EXPECT_EQ(Store().GetText("playercurrency"), R"({"GOLD":1000000,"GEM":10000})");
  EXPECT_TRUE(Store().HasKey("empty"));
  EXPECT_EQ(Store().GetText("empty", "fallback"), "");
  EXPECT_EQ(Store().Read("bytes"), StoredValue{bytes});
  EXPECT_EQ(Store().Read("no bytes"), StoredValue{StoredBlob{}});
}

TEST_P(KeyValueStoreTest, AFloatSettingOfAnotherKindIsReportedAndKeptAsideBeforeItIsReplaced) {
  const StoredValue spoiled[] = {std::string("loud"), int64_t{7}, StoredBlob{{std::byte{1}}}};
  for (const StoredValue& value : spoiled) {
    // Removes the copy kept in the previous round, so the last check of the loop can only see this
    // round's value.
    Store().DeleteKey("SOUND_VOLUME.corrupt");
    Store().Set("SOUND_VOLUME", value);
    Store().Commit();
    LogCapture log;
    EXPECT_EQ(Store().GetFloatKeepingAside("SOUND_VOLUME", 1.0f), 1.0f);
    EXPECT_TRUE(log.Contains("\"SOUND_VOLUME\" holds " + std::string(KindName(value))));
    EXPECT_TRUE(log.Contains("kept as \"SOUND_VOLUME.corrupt\""));
    Store().SetFloat("SOUND_VOLUME", 1.0f);
    ASSERT_TRUE(Store().Commit());
    EXPECT_EQ(Store().Read("SOUND_VOLUME.corrupt"), value);
  }
  // A float, or nothing at all, is no damage.
  LogCapture log;
  // The loop left 1.0 stored; a fallback of 0.5 shows that the stored float is returned and not
  // the default.
  EXPECT_EQ(Store().GetFloatKeepingAside("SOUND_VOLUME", 0.5f), 1.0f);
  EXPECT_EQ(Store().GetFloatKeepingAside("MUSIC_VOLUME", 0.5f), 0.5f);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_P(KeyValueStoreTest, AbsentKeyOrOtherKindGivesTheFallback) {
  Store().SetInt("count", 3);
  EXPECT_FALSE(Store().HasKey("missing"));
  EXPECT_EQ(Store().GetInt("missing", 42), 42);
  EXPECT_EQ(Store().GetText("count", "none"), "none");
  EXPECT_EQ(Store().GetFloat("count", 1.5f), 1.5f);
}

TEST_P(KeyValueStoreTest, WritingAnotherKindReplacesTheEntry) {
  Store().SetInt("key", 3);
  Store().SetText("key", "three");
  EXPECT_EQ(Store().GetInt("key", -1), -1);
  EXPECT_EQ(Store().GetText("key"), "three");
  // The first change of kind happened among pending writes; from here the second one replaces a
  // committed entry.
  Store().Commit();
  Store().SetFloat("key", 3.0f);
  Store().Commit();
  EXPECT_EQ(Store().GetText("key", "gone"), "gone");
  EXPECT_EQ(Store().GetFloat("key"), 3.0f);
}

TEST_P(KeyValueStoreTest, UncommittedWritesAreReadBackAndDiscardReturnsToTheLastCommit) {
  Store().SetInt("kept", 1);
  Store().SetInt("deleted", 2);
  Store().Commit();

  Store().SetInt("kept", 10);
  Store().DeleteKey("deleted");
  Store().SetText("new", "x");
  EXPECT_EQ(Store().GetInt("kept"), 10);
  EXPECT_FALSE(Store().HasKey("deleted"));
  EXPECT_TRUE(Store().HasKey("new"));

  Store().DiscardUncommitted();
  EXPECT_EQ(Store().GetInt("kept"), 1);
  EXPECT_EQ(Store().GetInt("deleted"), 2);
  EXPECT_FALSE(Store().HasKey("new"));

  Store().DeleteKey("deleted");
  Store().Commit();
  // Nothing is pending after the commit, so the deletion has to stay.
  Store().DiscardUncommitted();
  EXPECT_FALSE(Store().HasKey("deleted"));
}

INSTANTIATE_TEST_SUITE_P(Stores, KeyValueStoreTest, ::testing::Values("Memory", "Sqlite"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace engine
