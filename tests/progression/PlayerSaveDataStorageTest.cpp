#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/SqliteStore.h"
#include "progression/PrefsKey.h"
#include "tests/progression/PlayerSaveDataFixture.h"

namespace swarmbreak {
namespace {

using Json = nlohmann::json;
using testing::ProfileTest;

// The keys of the profile, every one written by each save.
const std::vector<std::string_view> kProfileKeys = {
    PrefsKey::PLAYER_QUICK_PATROL_COUNT, PrefsKey::PLAYER_BEST_CHAPTER_LEVEL, PrefsKey::PLAYER_ACCOUNT_LEVEL,
    PrefsKey::PLAYER_ACCOUNT_EXP,        PrefsKey::PLAYER_COLLECT_CHAPTER_CHEST, PrefsKey::PLAYER_LAST_TIME_PATROL,
    PrefsKey::PLAYER_TIME_MINE_STAMINA,  PrefsKey::PLAYER_SLOTS,              PrefsKey::PLAYER_EQUIPMENT_BAG,
    PrefsKey::PLAYER_CURRENCY,           PrefsKey::PLAYER_SURVIVE_CHAPTER_TIME};

// A memory store that notes, at each commit, which keys it makes durable.
class CommitCountingStore : public engine::MemoryStore {
 public:
  bool Commit() override {
    commits.push_back(pending_);
    pending_.clear();
    return MemoryStore::Commit();
  }
  std::vector<std::set<std::string>> commits;

 protected:
  void Write(std::string_view key, engine::StoredValue value) override {
    pending_.insert(std::string(key));
    MemoryStore::Write(key, std::move(value));
  }

 private:
  std::set<std::string> pending_;
};

class PlayerSaveDataStorageTest : public ProfileTest {};

TEST_F(PlayerSaveDataStorageTest, ASaveIsOneCommitHoldingTheWholeProfile) {
  CommitCountingStore counting;
  auto profile = Load(counting);
  EXPECT_TRUE(counting.commits.empty());  // loading writes nothing

  profile->AddCurrency(Currency::GOLD, 5);
  profile->SavePlayerData();
  ASSERT_EQ(counting.commits.size(), 1u);
  for (std::string_view key : kProfileKeys) EXPECT_TRUE(counting.commits[0].contains(std::string(key))) << key;

  // Nothing is left over for a later commit to tear apart.
  counting.DiscardUncommitted();
  EXPECT_EQ(Json::parse(counting.GetText(PrefsKey::PLAYER_CURRENCY))["GOLD"], 1000005);
}

// A stored entry that does not parse: (key, what was stored).
struct Unreadable {
  std::string_view key;
  engine::StoredValue stored;
};

TEST_F(PlayerSaveDataStorageTest, AnUnreadableEntryIsReportedDefaultedAndKeptAsideAndTheRestIsKept) {
  const std::vector<Unreadable> cases = {
      {PrefsKey::PLAYER_ACCOUNT_LEVEL, std::string("seven")},
      {PrefsKey::PLAYER_QUICK_PATROL_COUNT, int64_t{1} << 40},
      {PrefsKey::PLAYER_TIME_MINE_STAMINA, std::string("12x")},
      {PrefsKey::PLAYER_LAST_TIME_PATROL, int64_t{5}},
      {PrefsKey::PLAYER_CURRENCY, std::string("{\"GOLD\": 12")},
      {PrefsKey::PLAYER_CURRENCY, std::string(R"({"GOLD": 5, "DIAMONDS": 3})")},
      {PrefsKey::PLAYER_CURRENCY, std::string(R"({"GOLD": "lots"})")},
      {PrefsKey::PLAYER_EQUIPMENT_BAG, std::string(R"([{"itemId": "sword-id", "rarity": 99, "count": 1, "enchantLevel": 1}])")},
      {PrefsKey::PLAYER_SLOTS, std::string(R"([{"itemId": "sword-id", "rarity": 2, "count": 1}])")},
      {PrefsKey::PLAYER_SLOTS, std::string(R"({"itemId": "sword-id"})")},
      {PrefsKey::PLAYER_SURVIVE_CHAPTER_TIME, std::string("[300, \"long\"]")},
  };
  for (const Unreadable& c : cases) {
    engine::MemoryStore hand;
    {
      // A sound profile of a player some way in, then one entry spoiled by hand.
      auto before = Load(hand);
      before->AccountLevel = 7;
      before->AccountExp = 4;
      before->QuickPatrolCount = 1;
      before->LastTimePatrolCollect = 1'700'000'000'000;
      before->AddCurrency(Currency::GEM, 5);
      before->AddEquipmentToBag("sword-id", Rarity::Rare, 3);
      before->ListEquipped.push_back(std::make_shared<UserEquipment>("crown-id", Rarity::Elite, 2));
      before->SetBestTimeSurvive(1, 300);
      before->SavePlayerData();
    }
    std::visit([&](const auto& v) {
      if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) hand.SetText(c.key, v);
      else hand.SetInt(c.key, v);
    }, c.stored);
    ASSERT_TRUE(hand.Commit());
    const std::string aside = std::string(c.key) + ".corrupt";

    engine::LogCapture log;
    auto profile = Load(hand);
    SCOPED_TRACE(std::string(c.key));
    EXPECT_TRUE(log.Contains("Profile entry \"" + std::string(c.key) + "\" cannot be read"));
    EXPECT_TRUE(log.Contains(aside));

    const bool level = c.key == PrefsKey::PLAYER_ACCOUNT_LEVEL, patrols = c.key == PrefsKey::PLAYER_QUICK_PATROL_COUNT,
               patrolTime = c.key == PrefsKey::PLAYER_LAST_TIME_PATROL, purse = c.key == PrefsKey::PLAYER_CURRENCY,
               bag = c.key == PrefsKey::PLAYER_EQUIPMENT_BAG, slots = c.key == PrefsKey::PLAYER_SLOTS,
               times = c.key == PrefsKey::PLAYER_SURVIVE_CHAPTER_TIME;
    EXPECT_EQ(profile->AccountLevel, level ? 1 : 7);
    EXPECT_EQ(profile->AccountExp, 4);
    EXPECT_EQ(profile->QuickPatrolCount, patrols ? 3 : 1);
    EXPECT_EQ(profile->LastTimePatrolCollect, patrolTime ? -1 : 1'700'000'000'000);
    EXPECT_EQ(profile->TimeFinishMineStamina, -1);
    EXPECT_EQ(profile->GetNumber(Currency::GEM), purse ? 10000 : 10005);
    EXPECT_EQ(profile->ListAcquired.size(), bag ? 0u : 1u);
    EXPECT_EQ(profile->ListEquipped.size(), slots ? 0u : 1u);
    EXPECT_EQ(profile->GetBestTimeSurviveByChapter(1), times ? 0 : 300);

    // Until a save, the spoiled entry stays exactly as it was.
    EXPECT_EQ(hand.Read(c.key), c.stored);
    EXPECT_FALSE(hand.HasKey(aside));
    profile->SavePlayerData();
    EXPECT_EQ(hand.Read(aside), c.stored);
    EXPECT_NE(hand.Read(c.key), c.stored);

    // The next start reads the replaced entry without a word.
    engine::LogCapture again;
    Load(hand);
    EXPECT_FALSE(again.Contains("cannot be read"));
  }
}

TEST_F(PlayerSaveDataStorageTest, AnEarlierKeptAsideValueIsNotOverwritten) {
  store.SetText(std::string(PrefsKey::PLAYER_ACCOUNT_LEVEL) + ".corrupt", "older damage");
  store.SetText(PrefsKey::PLAYER_ACCOUNT_LEVEL, "newer damage");
  auto profile = Load();
  profile->SavePlayerData();
  EXPECT_EQ(store.GetText("playeracclevel.corrupt"), "older damage");
  EXPECT_EQ(store.GetText("playeracclevel.corrupt2"), "newer damage");
  EXPECT_EQ(store.GetInt(PrefsKey::PLAYER_ACCOUNT_LEVEL), 1);
}

TEST_F(PlayerSaveDataStorageTest, AnEmptyTextCountsAsAbsent) {
  for (std::string_view key : {PrefsKey::PLAYER_CURRENCY, PrefsKey::PLAYER_SLOTS, PrefsKey::PLAYER_TIME_MINE_STAMINA,
                               PrefsKey::PLAYER_SURVIVE_CHAPTER_TIME})
    store.SetText(key, "");
  engine::LogCapture log;
  auto profile = Load();
  EXPECT_FALSE(log.Contains("cannot be read"));
  EXPECT_EQ(profile->GetNumber(Currency::GOLD), 1000000);
  EXPECT_EQ(profile->TimeFinishMineStamina, -1);
  EXPECT_EQ(profile->ChapterSurviveTime.size(), 3u);
}

// The profile on disk, key by key, in the encodings other builds of the game
// read: a profile saved and never committed by anyone else is still whole
// after the store is closed, and a fresh start reads back every field.
TEST_F(PlayerSaveDataStorageTest, AProfileSavedToDiskReadsBackEntryByEntry) {
  engine::test::TempFolder folder;
  std::shared_ptr<UserEquipment> worn;
  {
    engine::SqliteStore disk(folder.Path());
    auto profile = Load(disk);
    profile->AccountLevel = 4;
    profile->AccountExp = 11;
    profile->QuickPatrolCount = 2;
    profile->BestChapterLevel = 3;
    profile->CollectChapterChestProgress = 102;
    profile->LastTimePatrolCollect = 1'749'999'000'123;
    profile->AddCurrency(Currency::STAMINA, -5);
    profile->AddCurrency(Currency::GEM, -10000);
    profile->AddCurrency(Currency::DESIGN_BOOTS, 15);
    profile->SetBestTimeSurvive(1, 900);
    profile->SetBestTimeSurvive(2, 312);
    worn = std::make_shared<UserEquipment>("sword-id", Rarity::Rare, 3);
    profile->ListEquipped.push_back(worn);
    profile->AddEquipmentToBag("crown-id", Rarity::Mythical, 1);
    profile->SavePlayerData();
  }  // closed without any further commit, as a crash right after the save would

  engine::SqliteStore disk(folder.Path());
  const auto integer = [&](std::string_view key) { return std::get<int64_t>(disk.Read(key).value()); };
  const auto text = [&](std::string_view key) { return std::get<std::string>(disk.Read(key).value()); };
  EXPECT_EQ(integer("quickpatrolcount"), 2);
  EXPECT_EQ(integer("playerbestchapterlevel"), 3);
  EXPECT_EQ(integer("playeracclevel"), 4);
  EXPECT_EQ(integer("playeraccexp"), 11);
  EXPECT_EQ(integer("playercollectchapterchestprogress"), 102);
  EXPECT_EQ(text("playerlasttimepat"), "1749999000123");
  EXPECT_EQ(text("playerminestamina"), std::to_string(kNow + 600));
  EXPECT_EQ(Json::parse(text("playercurrency")),
            Json::parse(R"({"GOLD": 1000000, "GEM": 0, "STAMINA": 25, "DESIGN_BOOTS": 15})"));
  EXPECT_EQ(text("playersurvivechaptertime"), "[900,312,0]");
  const Json slots = Json::parse(text("playerslotequipment"));
  ASSERT_EQ(slots.size(), 1u);
  EXPECT_EQ(slots[0], (Json{{"id", worn->id}, {"itemId", "sword-id"}, {"rarity", 2}, {"count", 1}, {"enchantLevel", 3}}));
  const Json bag = Json::parse(text("playerbagequipment"));
  ASSERT_EQ(bag.size(), 1u);
  EXPECT_EQ(bag[0]["rarity"], 10);
  EXPECT_FALSE(disk.HasKey(PrefsKey::PLAYER_ITEM_BAG));

  auto fresh = Load(disk);
  EXPECT_EQ(fresh->AccountLevel, 4);
  EXPECT_EQ(fresh->AccountExp, 11);
  EXPECT_EQ(fresh->QuickPatrolCount, 2);
  EXPECT_EQ(fresh->BestChapterLevel, 3);
  EXPECT_EQ(fresh->CollectChapterChestProgress, 102);
  EXPECT_EQ(fresh->LastTimePatrolCollect, 1'749'999'000'123);
  EXPECT_EQ(fresh->TimeFinishMineStamina, kNow + 600);
  EXPECT_EQ(fresh->GetNumber(Currency::STAMINA), 25);
  EXPECT_EQ(fresh->GetNumber(Currency::DESIGN_BOOTS), 15);
  EXPECT_EQ(fresh->ChapterSurviveTime, (std::vector<int>{900, 312, 0}));
  ASSERT_EQ(fresh->ListEquipped.size(), 1u);
  EXPECT_EQ(fresh->ListEquipped[0]->itemId, "sword-id");
  EXPECT_EQ(fresh->ListEquipped[0]->rarity, Rarity::Rare);
  EXPECT_EQ(fresh->ListEquipped[0]->enchantLevel, 3);
  EXPECT_NE(fresh->ListEquipped[0]->id, worn->id);  // read items get fresh ids
  ASSERT_EQ(fresh->ListAcquired.size(), 1u);
  EXPECT_EQ(fresh->ListAcquired[0]->rarity, Rarity::Mythical);
}

}  // namespace
}  // namespace swarmbreak
