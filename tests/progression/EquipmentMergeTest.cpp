/*
 * Checks merging equipment into a higher rarity, both by hand with chosen sub items and
 * automatically over everything the player owns. The fixture extends the equipment content with a
 * merge rule per tier and reloads the rarity table, after which tests fill the bag or the slots
 * and call a freshly made EquipmentMerge. SetupFor supplies the rule for a main item and CanJoin
 * judges one candidate against it. The tests then look at rarity, levels, refunds, worn stats and
 * what the store holds.
 */
#include "progression/EquipmentMerge.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "progression/PrefsKey.h"
#include "tests/progression/EquipmentFixture.h"

namespace swarmbreak::testing {
namespace {

using Rarity::Common;
using Rarity::Elite;
using Rarity::Elite2;
using Rarity::Rare;
using Rarity::Uncommon;

// The equipment content with a merge rule on every tier: Common takes two
// copies of the main item, Uncommon two items of its slot, Rare any one item
// of its rarity, Elite nothing more; Elite2 is the last tier there is and
// asks for more items than the machine holds.
class MergeTest : public EquipmentTest {
 protected:
  MergeTest() {
    // Columns are the file number, tier name, rarityK, highest enchant level, subCount and merge
    // type. Files 0 to 3 replace those the base fixture wrote, and 4 adds a tier above Elite.
    const char* tiers[][6] = {{"0", "Common", "1.0", "10", "2", "SAME_ITEM_AND_RARITY"},
                              {"1", "Uncommon", "1.2", "10", "2", "SAME_TYPE_AND_RARITY"},
                              {"2", "Rare", "1.5", "5", "1", "ONLY_SAME_RARITY"},
                              {"3", "Elite", "2.0", "20", "0", "ONLY_SAME_RARITY"},
                              {"4", "Elite2", "2.5", "30", "7", "ONLY_SAME_RARITY"}};
    for (const auto& t : tiers)
      content.Write(std::string("GameData/Rarities/") + t[0] + ".json",
                    std::string(R"({"kind": "RarityData", "type": ")") + t[1] + R"(", "rarityK": )" + t[2] +
                        R"(, "enchantMaxLevel": )" + t[3] + R"(, "subCount": )" + t[4] + R"(, "mergeType": ")" + t[5] +
                        R"("})");
    RecordSource source(content.root());
    // The base fixture has already loaded its own tiers. The table is emptied in place, so the
    // system built earlier still works with the same object.
    rarities = RaritiesStaticData();
    rarities.Load(source);
    // Kept as a copy, so a test can check the messages of this load apart from what is logged
    // later.
    loadLog = log.Lines();
  }

  EquipmentMerge Merge() { return EquipmentMerge(*save, *system, rarities); }
  int64_t Held(Currency currency) { return save->GetNumber(currency); }

  // As a member of the derived class, the capture begins only after the base fixture's own load
  // and sees just the second one.
  engine::LogCapture log;
  std::vector<std::string> loadLog;
};

TEST_F(MergeTest, EachTiersRuleSaysWhichItemsMayJoinItsMainItem) {
  struct Case {
    const char* main;
    Rarity mainRarity;
    const char* candidate;
    Rarity candidateRarity;
    bool joins;
  };
  const Case cases[] = {
      {"sword", Common, "sword", Common, true},
      {"sword", Common, "axe", Common, false},  // another equipment of the same rarity
      {"sword", Common, "sword", Uncommon, false},  // the same equipment at another rarity
      {"sword", Uncommon, "axe", Uncommon, true},  // another weapon
      {"sword", Uncommon, "gauntlet", Uncommon, false},  // another slot
      {"sword", Rare, "helmet", Rare, true},
      {"sword", Rare, "helmet", Uncommon, false},
  };
  for (const Case& c : cases) {
    auto main = Add(c.main, c.mainRarity);
    auto candidate = Add(c.candidate, c.candidateRarity);
    const auto setup = Merge().SetupFor(*main);
    ASSERT_TRUE(setup);
    EXPECT_EQ(Merge().CanJoin(*setup, *candidate), c.joins)
        << c.main << " " << ToString(c.mainRarity) << " with " << c.candidate << " " << ToString(c.candidateRarity);
  }
  auto main = Add("sword");
  // Item and rarity match the Common rule exactly, so being worn is the only ground for refusal
  // here.
  auto worn = Wear("sword");
  EXPECT_FALSE(Merge().CanJoin(*Merge().SetupFor(*main), *worn)) << "what is worn is never consumed";
  EXPECT_EQ(Merge().SetupFor(*Add("sword", Rare))->subCount, 1);
}

TEST_F(MergeTest, ATierWithoutATierAboveCannotMergeAndAnOversizedSubCountIsClamped) {
  auto last = Add("sword", Elite2);
  EXPECT_FALSE(Merge().SetupFor(*last));
  EXPECT_TRUE(log.Contains("Merge refused: no rarity tier above Elite2"));
  EXPECT_EQ(Merge().MergeByHand(last, {}), nullptr);
  EXPECT_EQ(last->rarity, Elite2);
  // Elite2 has a record but no tier above it; Mythical has no record in this content at all. Both
  // give no setup.
  EXPECT_FALSE(Merge().SetupFor(*Add("sword", Rarity::Mythical)));

  ASSERT_TRUE(rarities.Find(Elite2));
  // The file asks for 7 sub items; loading brings that down to the 2 allowed and reports it.
  EXPECT_EQ(rarities.Find(Elite2)->subCount, 2);
  const bool reported = std::any_of(loadLog.begin(), loadLog.end(), [](const std::string& line) {
    return line.find("4.json: subCount: 7 is outside 0 to 2; taken as 2") != std::string::npos;
  });
  EXPECT_TRUE(reported);
}

TEST_F(MergeTest, AHandMergeRaisesTheMainItemAndRefundsTheConsumedOnesInOneCommit) {
  // Different levels tell the items apart: the main item must keep its 3, and only the level 5
  // copy has anything to refund.
  auto main = Add("sword", Common, 3);
  auto sub1 = Add("sword", Common, 5);
  auto sub2 = Add("sword", Common, 1);
  auto other = Add("helmet");
  const int64_t gold = Held(Currency::GOLD);

  EXPECT_EQ(Merge().MergeByHand(main, {sub1, sub2}), main);

  EXPECT_EQ(main->rarity, Uncommon);
  EXPECT_EQ(main->enchantLevel, 3) << "the main item keeps its level";
  EXPECT_EQ(save->ListAcquired, (PlayerSaveData::EquipmentList{main, other}));
  // Raising an item to level 5 costs 2000 + 3000 + 4000 + 5000 = 14000 gold and 1 + 1 + 1 + 3 = 6
  // designs.
  EXPECT_EQ(Held(Currency::GOLD), gold + 14000) << "level 5 cost 14000 gold, level 1 nothing";
  EXPECT_EQ(Held(Currency::DESIGN_WEAPON), 6);

  // Dropping uncommitted writes before reloading proves that the rarity, the removals and the
  // refund were all committed, not merely written.
  store.DiscardUncommitted();
  Load();
  ASSERT_EQ(save->ListAcquired.size(), 2u);
  EXPECT_EQ(save->ListAcquired[0]->rarity, Uncommon) << "the whole merge was committed";
  EXPECT_EQ(save->GetNumber(Currency::GOLD), gold + 14000);
}

TEST_F(MergeTest, AHandMergeThatDoesNotAddUpChangesNothing) {
  auto main = Add("sword");
  auto copy = Add("sword");
  auto axe = Add("axe");
  auto worn = Wear("sword");
  auto gone = std::make_shared<UserEquipment>("sword", Common, 1);  // no longer owned
  // In order: one item too few, another equipment, the same copy twice, the main item as its own
  // sub item, a worn item, and one the player does not own. The pointers must be distinct, so
  // counting matches alone is not enough.
  const PlayerSaveData::EquipmentList refused[] = {
      {copy}, {copy, axe}, {copy, copy}, {copy, main}, {copy, worn}, {copy, gone}};
  for (const auto& subs : refused) {
    EXPECT_EQ(Merge().MergeByHand(main, subs), nullptr) << subs.size() << " items";
    EXPECT_EQ(main->rarity, Common);
    // The main item, its copy and the axe stay in the bag; the worn sword is not in this list.
    EXPECT_EQ(save->ListAcquired.size(), 3u);
  }
  // Add and Wear do not write the bag to the store by themselves, so a missing key shows that no
  // refused merge saved.
  EXPECT_FALSE(store.Read(PrefsKey::PLAYER_EQUIPMENT_BAG)) << "nothing was saved";
}

TEST_F(MergeTest, WithNoSubItemsToTakeTheMainItemGoesUpAloneAndAWornOneStaysWorn) {
  auto worn = Wear("sword", Elite, 4);
  ASSERT_EQ(temp->equipStat.atk, ItemHelper::CalculateStat(10, 2.0f, 4));

  // Elite has a subCount of 0, so an empty list is exactly what its rule asks for.
  EXPECT_EQ(Merge().MergeByHand(worn, {}), worn);

  EXPECT_EQ(worn->rarity, Elite2);
  EXPECT_TRUE(save->IsEquipped(*worn));
  EXPECT_EQ(worn->enchantLevel, 4);
  EXPECT_EQ(temp->equipStat.atk, ItemHelper::CalculateStat(10, 2.5f, 4)) << "the stats follow at once";
}

TEST_F(MergeTest, AutoMergeOfSevenCommonCopiesMakesTwoUncommonAndLeavesOne) {
  PlayerSaveData::EquipmentList copies;
  // Three copies make one item, so seven give two and a remainder. The level 9 copy comes last to
  // show that copies are used in bag order.
  for (int level : {1, 5, 1, 2, 1, 1, 9}) copies.push_back(Add("sword", Common, level));
  const int64_t gold = Held(Currency::GOLD);

  const auto result = Merge().AutoMerge();

  ASSERT_EQ(result.created.size(), 2u);
  EXPECT_EQ(result.upgradedWorn, 0);
  for (const auto& made : result.created) {
    EXPECT_EQ(made->rarity, Uncommon);
    // Automatic merging makes items at level 1, unlike a merge by hand, where the main item keeps
    // its level.
    EXPECT_EQ(made->enchantLevel, 1);
  }
  ASSERT_EQ(save->ListAcquired.size(), 3u);
  EXPECT_EQ(save->ListAcquired[0], copies[6]) << "the seventh copy is left as it was";
  EXPECT_EQ(copies[6]->enchantLevel, 9);
  const ResourceEnchant five = ItemHelper::DownAllLevelEnchant(5), two = ItemHelper::DownAllLevelEnchant(2);
  // Of the six consumed copies only those at levels 5 and 2 had cost anything; level 1 refunds
  // nothing.
  EXPECT_EQ(Held(Currency::GOLD), gold + five.gold + two.gold);
  EXPECT_EQ(Held(Currency::DESIGN_WEAPON), five.countDesign + two.countDesign);
  store.DiscardUncommitted();
  Load();
  EXPECT_EQ(save->ListAcquired.size(), 3u) << "committed";
}

TEST_F(MergeTest, AutoMergeOfThreeRareCopiesWithOneWornRaisesTheWornOneWhereItIs) {
  // The worn copy counts towards the three, but it is raised in its slot while the two in the bag
  // are consumed.
  auto worn = Wear("sword", Rare, 4);
  Add("sword", Rare, 3);
  Add("sword", Rare, 1);
  const int64_t gold = Held(Currency::GOLD);

  const auto result = Merge().AutoMerge();

  EXPECT_TRUE(result.created.empty()) << "nothing new to show";
  EXPECT_EQ(result.upgradedWorn, 1);
  EXPECT_EQ(worn->rarity, Elite);
  EXPECT_EQ(worn->enchantLevel, 4);
  EXPECT_TRUE(save->IsEquipped(*worn));
  EXPECT_TRUE(save->ListAcquired.empty());
  // Only the level 3 copy pays back, 2000 + 3000 = 5000 gold; the worn sword keeps its level 4, so
  // its cost stays spent.
  EXPECT_EQ(Held(Currency::GOLD), gold + ItemHelper::DownAllLevelEnchant(3).gold) << "the worn one is not refunded";
  EXPECT_EQ(temp->equipStat.atk, ItemHelper::CalculateStat(10, 2.0f, 4));
}

TEST_F(MergeTest, AutoMergeWithNoThreeCopiesChangesAndSavesNothing) {
  Add("sword");
  Add("sword");
  Add("sword", Uncommon);
  // Three identical items would be enough for a group, so only their rarity keeps them out.
  for (int i = 0; i < 3; ++i) Add("helmet", Elite);  // above Rare: merged by hand only

  const auto result = Merge().AutoMerge();

  EXPECT_TRUE(result.created.empty());
  EXPECT_EQ(save->ListAcquired.size(), 6u);
  // With nothing merged the bag is not written, so the key is still missing.
  EXPECT_FALSE(store.Read(PrefsKey::PLAYER_EQUIPMENT_BAG));
}

}  // namespace
}  // namespace swarmbreak::testing
