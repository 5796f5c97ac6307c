/*
 * Tests how a profile is written to and read from a key-value store, damaged entries included. A
 * value that cannot be read is logged at load, replaced by its default in memory and, at the next
 * save, copied to a key ending in .corrupt; a value that reads but is out of range is clamped and
 * logged without such a copy. The damage tests put a bad value in the store, capture the log,
 * load, check the fields, save, then look at the raw entries. Others pin the single commit per
 * save and the encoding on disk.
 */
#include <gtest/gtest.h>

#include <functional>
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
  // Closes the current batch before the base class commits it: the keys noted so far become one
  // element of commits, and the next batch starts empty. An empty batch is listed too, so
  // commits.size() is the number of calls.
  bool Commit() override {
    commits.push_back(pending_);
    pending_.clear();
    return MemoryStore::Commit();
  }
  std::vector<std::set<std::string>> commits;

 protected:
  // Notes the key, then lets the base store do the write. The set keeps a key once, however often
  // it is written before a commit.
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
  // One commit keeps the entries together; with two, a stop between them could leave a mix of old
  // and new.
  ASSERT_EQ(counting.commits.size(), 1u);
  for (std::string_view key : kProfileKeys) EXPECT_TRUE(counting.commits[0].contains(std::string(key))) << key;

  // Nothing is left over for a later commit to tear apart.
  counting.DiscardUncommitted();
  // The starting 1000000 plus 5 is still there once uncommitted writes are dropped.
  EXPECT_EQ(Json::parse(counting.GetText(PrefsKey::PLAYER_CURRENCY))["GOLD"], 1000005);
}

// A stored entry that does not parse: (key, what was stored).
struct Unreadable {
  std::string_view key;
  engine::StoredValue stored;
};

TEST_F(PlayerSaveDataStorageTest, AnUnreadableEntryIsReportedDefaultedAndKeptAsideAndTheRestIsKept) {
  // Some are malformed text, others are sound values of the wrong stored type: the patrol time is
  // kept as text, so the integer 5 is refused, and the blob spelling an empty object is refused
  // although its text would parse. 1 << 40 is an integer but does not fit a 32-bit int.
  const std::vector<Unreadable> cases = {
      {PrefsKey::PLAYER_ACCOUNT_LEVEL, std::string("seven")},
      {PrefsKey::PLAYER_QUICK_PATROL_COUNT, int64_t{1} << 40},
      {PrefsKey::PLAYER_TIME_MINE_STAMINA, std::string("12x")},
      {PrefsKey::PLAYER_LAST_TIME_PATROL, int64_t{5}},
      {PrefsKey::PLAYER_ACCOUNT_EXP, engine::StoredBlob{{std::byte{4}}}},
      {PrefsKey::PLAYER_CURRENCY, std::string("{\"GOLD\": 12")},
      {PrefsKey::PLAYER_CURRENCY, engine::StoredBlob{{std::byte{'{'}, std::byte{'}'}}}},
      {PrefsKey::PLAYER_EQUIPMENT_BAG, int64_t{3}},
      {PrefsKey::PLAYER_SLOTS, std::string(R"({"itemId": "sword-id"})")},
      {PrefsKey::PLAYER_SURVIVE_CHAPTER_TIME, std::string("[300, \"long\"]")},
  };
  for (const Unreadable& c : cases) {
    engine::MemoryStore hand;
    {
      // A sound profile of a player some way in, then one entry spoiled by hand.
      auto before = Load(hand);
      // These values differ from the defaults, so the checks below can tell a kept field from a
      // defaulted one: level 7 against 1, quick patrols 1 against 3, gems 10005 against 10000.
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
    hand.Set(c.key, c.stored);
    ASSERT_TRUE(hand.Commit());
    const std::string aside = std::string(c.key) + ".corrupt";

    engine::LogCapture log;
    auto profile = Load(hand);
    SCOPED_TRACE(std::string(c.key));
    EXPECT_TRUE(log.Contains("Profile entry \"" + std::string(c.key) + "\" cannot be read"));
    EXPECT_TRUE(log.Contains(aside));

    // Marks the one field the case spoils. The stamina timer case sets no flag: the sound profile
    // left that timer at -1, which is also its default.
    const bool level = c.key == PrefsKey::PLAYER_ACCOUNT_LEVEL, exp = c.key == PrefsKey::PLAYER_ACCOUNT_EXP,
               patrols = c.key == PrefsKey::PLAYER_QUICK_PATROL_COUNT,
               patrolTime = c.key == PrefsKey::PLAYER_LAST_TIME_PATROL, purse = c.key == PrefsKey::PLAYER_CURRENCY,
               bag = c.key == PrefsKey::PLAYER_EQUIPMENT_BAG, slots = c.key == PrefsKey::PLAYER_SLOTS,
               times = c.key == PrefsKey::PLAYER_SURVIVE_CHAPTER_TIME;
    EXPECT_EQ(profile->AccountLevel, level ? 1 : 7);
    EXPECT_EQ(profile->AccountExp, exp ? 0 : 4);
    EXPECT_EQ(profile->QuickPatrolCount, patrols ? 3 : 1);
    EXPECT_EQ(profile->LastTimePatrolCollect, patrolTime ? -1 : 1'700'000'000'000);
    EXPECT_EQ(profile->TimeFinishMineStamina, -1);
    EXPECT_EQ(profile->GetNumber(Currency::GEM), purse ? 10000 : 10005);
    EXPECT_EQ(profile->ListAcquired.size(), bag ? 0u : 1u);
    EXPECT_EQ(profile->ListEquipped.size(), slots ? 0u : 1u);
    // One bad member costs the whole list of times, unlike the purse and the item lists, where the
    // good parts stay.
    EXPECT_EQ(profile->GetBestTimeSurviveByChapter(1), times ? 0 : 300);

    // Until a save, the spoiled entry stays exactly as it was.
    EXPECT_EQ(hand.Read(c.key), c.stored);
    EXPECT_FALSE(hand.HasKey(aside));
    profile->SavePlayerData();
    // Equality covers the stored type as well as the content, so an integer or a blob must not
    // come aside as text.
    EXPECT_EQ(hand.Read(aside), c.stored);
    EXPECT_NE(hand.Read(c.key), c.stored);

    // The next start reads the replaced entry without a word.
    engine::LogCapture again;
    Load(hand);
    EXPECT_FALSE(again.Contains("cannot be read"));
  }
}

// Inside the purse and the item lists the unit is the member or the item: one
// bad amount or one malformed item costs only itself, and what a newer build
// wrote is carried through a save untouched.
TEST_F(PlayerSaveDataStorageTest, APurseOrItemListWithBadPartsKeepsEveryGoodPartAndSetsAsideOnlyTheBad) {
  // GEM and STAMINA are known currencies with unusable amounts, so they are set aside. DIAMONDS
  // and CROWNS are not known names and are kept for the next save, whatever the shape of their
  // value.
  store.SetText(PrefsKey::PLAYER_CURRENCY,
                R"({"GOLD": 700, "GEM": "lots", "STAMINA": 12.5, "DIAMONDS": 3, "CROWNS": {"x": 1},
                    "TICKET_GACHA_BASIC": 2})");
  // The report counts items from 0: item 1 has a rarity outside the tiers and item 3 is a string.
  // Item 2 is good and carries a member this build does not use.
  store.SetText(PrefsKey::PLAYER_EQUIPMENT_BAG, R"([
      {"id": "a", "itemId": "sword-id", "rarity": 2, "count": 1, "enchantLevel": 3},
      {"id": "b", "itemId": "crown-id", "rarity": 99, "count": 1, "enchantLevel": 1},
      {"id": "c", "itemId": "crown-id", "rarity": 4, "count": 1, "enchantLevel": 2, "locked": true},
      "x"])");
  // Unreadable for want of enchantLevel. The missing id is not the reason: the range test below
  // loads a bag item without one.
  store.SetText(PrefsKey::PLAYER_SLOTS, R"([{"itemId": "sword-id", "rarity": 2, "count": 1}])");
  engine::LogCapture log;
  auto profile = Load();

  EXPECT_TRUE(log.Contains("\"playercurrency\" cannot be read (the amount of GEM, STAMINA is not a whole number)"));
  EXPECT_TRUE(log.Contains("item 1: rarity 99 is no rarity tier; item 3: an item is not an object"));
  // GEM and STAMINA are absent rather than reset to their starting amounts, which are for a
  // profile with no readable purse.
  const std::map<Currency, int64_t> purse{{Currency::GOLD, 700}, {Currency::TICKET_GACHA_BASIC, 2}};
  EXPECT_EQ(profile->DictCurrency, purse) << "no new-player purse for a purse that is there";
  ASSERT_EQ(profile->ListAcquired.size(), 2u);
  EXPECT_EQ(profile->ListAcquired[0]->itemId, "sword-id");
  EXPECT_EQ(profile->ListAcquired[1]->rarity, Rarity::Elite2);
  EXPECT_TRUE(profile->ListEquipped.empty());

  profile->AddCurrency(Currency::GOLD, 5);
  profile->SavePlayerData();
  const Json saved = Json::parse(store.GetText(PrefsKey::PLAYER_CURRENCY));
  EXPECT_EQ(saved["GOLD"], 705);
  EXPECT_EQ(saved["DIAMONDS"], 3);
  EXPECT_EQ(saved["CROWNS"], Json::parse(R"({"x": 1})"));
  // Only the refused members go aside and the entry itself keeps the rest, so nothing is stored
  // twice.
  EXPECT_EQ(Json::parse(store.GetText("playercurrency.corrupt")), Json::parse(R"({"GEM": "lots", "STAMINA": 12.5})"));
  const Json bag = Json::parse(store.GetText(PrefsKey::PLAYER_EQUIPMENT_BAG));
  ASSERT_EQ(bag.size(), 2u);
  EXPECT_EQ(bag[1]["locked"], true);
  EXPECT_EQ(Json::parse(store.GetText("playerbagequipment.corrupt")),
            Json::parse(R"([{"id": "b", "itemId": "crown-id", "rarity": 99, "count": 1, "enchantLevel": 1}, "x"])"));
  EXPECT_EQ(Json::parse(store.GetText("playerslotequipment.corrupt")),
            Json::parse(R"([{"itemId": "sword-id", "rarity": 2, "count": 1}])"));

  // The next start reads what was saved without a word, the newer build's parts still there.
  engine::LogCapture again;
  // A second load and save shows that the unknown parts survive more than one round.
  auto next = Load();
  EXPECT_FALSE(again.Contains("cannot be read"));
  EXPECT_EQ(next->GetNumber(Currency::GOLD), 705);
  next->SavePlayerData();
  EXPECT_EQ(Json::parse(store.GetText(PrefsKey::PLAYER_CURRENCY))["DIAMONDS"], 3);
  EXPECT_EQ(Json::parse(store.GetText(PrefsKey::PLAYER_EQUIPMENT_BAG))[1]["locked"], true);
}

// Values that read but make no sense are brought into their range, and said so.
TEST_F(PlayerSaveDataStorageTest, ValuesOutOfTheirRangeAreClampedAndReported) {
  struct Case {
    std::string_view key;
    engine::StoredValue stored;
    std::function<bool(PlayerSaveData&)> mended;
  };
  // The best chapter lies within 1 to 4, so 999 becomes 4 and -5 becomes 1. Counters, experience
  // and currencies stop at 0, and a negative patrol or stamina time becomes -1, the value for no
  // time set. A short list of survive times keeps its length, while an empty one is filled with
  // three zeros, which gives chapter 2 its slot at index 1.
  const Case cases[] = {
      {PrefsKey::PLAYER_CURRENCY, std::string(R"({"GOLD": -5, "STAMINA": -100, "GEM": 3})"),
       [](PlayerSaveData& p) {
         return p.GetNumber(Currency::GOLD) == 0 && p.GetNumber(Currency::STAMINA) == 0 && p.GetNumber(Currency::GEM) == 3;
       }},
      {PrefsKey::PLAYER_BEST_CHAPTER_LEVEL, int64_t{999}, [](PlayerSaveData& p) { return p.BestChapterLevel == 4; }},
      {PrefsKey::PLAYER_BEST_CHAPTER_LEVEL, int64_t{-5}, [](PlayerSaveData& p) { return p.BestChapterLevel == 1; }},
      {PrefsKey::PLAYER_ACCOUNT_LEVEL, int64_t{-1}, [](PlayerSaveData& p) { return p.AccountLevel == 1; }},
      {PrefsKey::PLAYER_ACCOUNT_EXP, int64_t{-3}, [](PlayerSaveData& p) { return p.AccountExp == 0; }},
      {PrefsKey::PLAYER_QUICK_PATROL_COUNT, int64_t{-2}, [](PlayerSaveData& p) { return p.QuickPatrolCount == 0; }},
      {PrefsKey::PLAYER_COLLECT_CHAPTER_CHEST, int64_t{-7},
       [](PlayerSaveData& p) { return p.CollectChapterChestProgress == 0; }},
      {PrefsKey::PLAYER_LAST_TIME_PATROL, std::string("-50"),
       [](PlayerSaveData& p) { return p.LastTimePatrolCollect == -1; }},
      {PrefsKey::PLAYER_TIME_MINE_STAMINA, std::string("-9"),
       [](PlayerSaveData& p) { return p.TimeFinishMineStamina == -1; }},
      {PrefsKey::PLAYER_SURVIVE_CHAPTER_TIME, std::string("[-4, 20]"),
       [](PlayerSaveData& p) { return p.ChapterSurviveTime == std::vector<int>{0, 20}; }},
      // An empty list would never keep a best time again.
      {PrefsKey::PLAYER_SURVIVE_CHAPTER_TIME, std::string("[]"),
       [](PlayerSaveData& p) {
         p.SetBestTimeSurvive(2, 75);
         return p.ChapterSurviveTime == std::vector<int>{0, 75, 0};
       }},
      {PrefsKey::PLAYER_EQUIPMENT_BAG,
       std::string(R"([{"itemId": "sword-id", "rarity": 2, "count": 0, "enchantLevel": -3}])"),
       [](PlayerSaveData& p) {
         return p.ListAcquired.size() == 1 && p.ListAcquired[0]->count == 1 && p.ListAcquired[0]->enchantLevel == 1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key));
    engine::MemoryStore hand;
    hand.Set(c.key, c.stored);
    engine::LogCapture log;
    auto profile = Load(hand);
    EXPECT_TRUE(log.Contains("Profile entry \"" + std::string(c.key) + "\" mended"));
    EXPECT_FALSE(log.Contains("cannot be read"));
    EXPECT_TRUE(c.mended(*profile));
    profile->SavePlayerData();
    // A mended value was read in full, so no copy is kept aside.
    EXPECT_FALSE(hand.HasKey(std::string(c.key) + ".corrupt"));
  }
}

// A blob in the database (written by some other program) is a value like any
// other: reported, kept aside by the save, never silently overwritten.
TEST_F(PlayerSaveDataStorageTest, ABlobInTheDatabaseIsKeptAsideByTheSave) {
  engine::test::TempFolder folder;
  {
    // The inner scope closes the database, so the store opened next reads the blob from disk.
    engine::SqliteStore disk(folder.Path());
    ASSERT_TRUE(disk.SharedDatabase().Execute(
        "INSERT INTO entries (key, value) VALUES ('playercurrency', x'7b22474f4c44223a20357d')"));
  }
  engine::SqliteStore disk(folder.Path());
  engine::LogCapture log;
  auto profile = Load(disk);
  EXPECT_TRUE(log.Contains("\"playercurrency\" cannot be read (holds raw bytes, not a text)"));
  profile->SavePlayerData();
  // The inserted bytes written out as text. They would parse as a purse, so the value is refused
  // for its type alone.
  const std::string bytes = "{\"GOLD\": 5}";
  engine::StoredBlob blob;
  for (char b : bytes) blob.bytes.push_back(static_cast<std::byte>(b));
  EXPECT_EQ(disk.Read("playercurrency.corrupt"), engine::StoredValue{blob});
}

TEST_F(PlayerSaveDataStorageTest, AnEarlierKeptAsideValueIsNotOverwritten) {
  // With .corrupt taken, the save moves on to .corrupt2, so the first damaged value stays.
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
  // Kept beyond the block so that its id can be compared with the stored one and the reloaded one.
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
    // Takes stamina from its starting 30 to 25. This also starts the stamina timer, due 600
    // seconds later, which the stored entry shows as kNow + 600.
    profile->AddCurrency(Currency::STAMINA, -5);
    // Spending all 10000 gems leaves an entry of 0 in the stored purse, not a missing one.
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
  // Both helpers throw if the entry is absent or has another stored type, so each call checks the
  // encoding as well as the value. The keys read through them are spelled out, not taken from
  // PrefsKey, so renaming a key there fails the test.
  const auto integer = [&](std::string_view key) { return std::get<int64_t>(disk.Read(key).value()); };
  const auto text = [&](std::string_view key) { return std::get<std::string>(disk.Read(key).value()); };
  EXPECT_EQ(integer("quickpatrolcount"), 2);
  EXPECT_EQ(integer("playerbestchapterlevel"), 3);
  EXPECT_EQ(integer("playeracclevel"), 4);
  EXPECT_EQ(integer("playeraccexp"), 11);
  EXPECT_EQ(integer("playercollectchapterchestprogress"), 102);
  EXPECT_EQ(text("playerlasttimepat"), "1749999000123");
  // In seconds, whereas the patrol time above is in milliseconds; both are stored as text.
  EXPECT_EQ(text("playerminestamina"), std::to_string(kNow + 600));
  EXPECT_EQ(Json::parse(text("playercurrency")),
            Json::parse(R"({"GOLD": 1000000, "GEM": 0, "STAMINA": 25, "DESIGN_BOOTS": 15})"));
  // Chapter n has index n - 1; chapter 3 has no time yet and stays 0.
  EXPECT_EQ(text("playersurvivechaptertime"), "[900,312,0]");
  const Json slots = Json::parse(text("playerslotequipment"));
  ASSERT_EQ(slots.size(), 1u);
  EXPECT_EQ(slots[0], (Json{{"id", worn->id}, {"itemId", "sword-id"}, {"rarity", 2}, {"count", 1}, {"enchantLevel", 3}}));
  const Json bag = Json::parse(text("playerbagequipment"));
  ASSERT_EQ(bag.size(), 1u);
  // Rarities are stored as numbers, so renumbering the enum would change the meaning of saved
  // items.
  EXPECT_EQ(bag[0]["rarity"], 10);
  EXPECT_FALSE(disk.HasKey(PrefsKey::PLAYER_ITEM_BAG));

  // Reads through the reopened store, so these values come from disk and not from the first
  // profile.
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
