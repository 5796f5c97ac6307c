/*
 * Checks the equipment rules from the bare arithmetic up to a whole profile. The first test calls
 * the stat, cost, refund and price helpers directly. The rest use the shared fixture: they put
 * items in the bag or wear them, then enchant, recycle, group or load them, and read the results
 * from the save and from the run record, where equipStat holds what items give and buffStat what
 * their grades add. Several reload the profile at the end to show that a change was saved.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "progression/GameExtends.h"
#include "progression/PrefsKey.h"
#include "progression/StartingEquipmentData.h"
#include "tests/progression/EquipmentFixture.h"

namespace swarmbreak::testing {
namespace {

using Rarity::Common;
using Rarity::Elite;
using Rarity::Rare;

TEST(ItemHelperTest, StatsCostsRefundsAndPrices) {
  EXPECT_EQ(ItemHelper::CalculateStat(10, 1.5f, 1), 15);
  EXPECT_EQ(ItemHelper::CalculateStat(10, 1.5f, 5), 29);
  EXPECT_EQ(ItemHelper::CalculateStat(0, 6.5f, 40), 0) << "an item without the stat gives none at any level";
  // Halves go to the even neighbour: 5 × 0.5 = 2.5.
  EXPECT_EQ(ItemHelper::CalculateStat(5, 0.5f, 1), 2);

  // The design cost grows in steps and not with each level: it is 1 up to level 4, 3 from 5 to 9,
  // and 6 at level 10.
  const std::pair<int, int> designByLevel[] = {{2, 1}, {4, 1}, {5, 3}, {9, 3}, {10, 6}, {15, 9}};
  for (auto [level, design] : designByLevel) {
    EXPECT_EQ(ItemHelper::CalculateEnchantRequireDesign(level), design) << "level " << level;
    EXPECT_EQ(ItemHelper::CalculateEnchantRequireGold(level), level * 1000);
  }
  // The refund adds up the cost of every level above the first: 2000 + 3000 + 4000 + 5000 gold and
  // 1 + 1 + 1 + 3 designs.
  EXPECT_EQ(ItemHelper::DownAllLevelEnchant(5), (ResourceEnchant{14000, 6}));
  EXPECT_EQ(ItemHelper::DownAllLevelEnchant(1), (ResourceEnchant{0, 0}));

  EXPECT_EQ(ItemHelper::CalculatePriceEquipment(100, Common), 100);
  // Each tier triples the price. Rare is two tiers above Common, so 100 × 3 × 3 = 900, and Elite
  // gives 2700.
  EXPECT_EQ(ItemHelper::CalculatePriceEquipment(100, Rare), 900);
  EXPECT_EQ(ItemHelper::CalculatePriceEquipment(100, Elite), 2700);

  EXPECT_EQ(GameExtends::ToCurrency(ItemType::WEAPON), Currency::DESIGN_WEAPON);
  EXPECT_EQ(GameExtends::ToCurrency(ItemType::BELT), Currency::DESIGN_BELT);
  EXPECT_EQ(GameExtends::ToCurrency(ItemType::NONE), Currency::NONE);
  // The key joins item id and rarity name; the mergeable groups below are looked up by it.
  EXPECT_EQ(GameExtends::GetKey(UserEquipment("sword", Rare, 1)), "swordRare");
}

TEST_F(EquipmentTest, EquippingIntoAnOccupiedSlotMovesTheOldItemToTheEndOfTheBag) {
  auto sword = Wear("sword");
  auto helmet = Add("helmet");
  auto axe = Add("axe");
  // The bag holds helmet and axe before this call. The axe leaves it and the sword is appended,
  // giving helmet, sword.
  save->Equip(axe);

  EXPECT_EQ(save->GetEquipInSlot(ItemType::WEAPON), axe);
  ASSERT_EQ(save->ListEquipped.size(), 1u) << "a slot never holds two items";
  ASSERT_EQ(save->ListAcquired.size(), 2u);
  EXPECT_EQ(save->ListAcquired[0], helmet);
  EXPECT_EQ(save->ListAcquired[1], sword);
  EXPECT_TRUE(save->IsEquipped(*axe));
  EXPECT_FALSE(save->IsEquipped(*sword));
  EXPECT_EQ(temp->equipStat.atk, 30) << "the stats follow the swap";

  // 3 is the player's own attack and 10 the sword's; its 10 % grade on 13 rounds to 1. The axe
  // worn at the time must not count.
  EXPECT_EQ(system->PreviewEquip(*sword).atk, 3 + 10 + 1) << "the sword back on, its grade counted";
  EXPECT_EQ(temp->equipStat.atk, 30) << "a preview changes nothing";
  EXPECT_EQ(save->UnEquip(*sword), nullptr) << "an item in the bag is not worn";
  // Unequipping works by item or by slot, and an empty slot gives null in the same way as an item
  // that is not worn.
  EXPECT_EQ(save->UnEquip(ItemType::BOOTS), nullptr);
  EXPECT_EQ(save->UnEquip(ItemType::WEAPON), axe);
  EXPECT_TRUE(save->CheckSlotEmpty(ItemType::WEAPON));
  EXPECT_EQ(save->ListAcquired.back(), axe);
  EXPECT_EQ(temp->equipStat.atk, 0);
}

TEST_F(EquipmentTest, WornItemsGiveTheirStatsGradesAndSkills) {
  Wear("sword");
  Wear("gauntlet");
  Wear("helmet", Rare);

  EXPECT_EQ(temp->equipStat.atk, 20);
  // The helmet's 40 hit points times the Rare factor of 1.5.
  EXPECT_EQ(temp->equipStat.hp, 60);
  EXPECT_EQ(temp->buffStat.atk, 4) << "each 10 % grade adds rounded(0.1 × (3 + 20)) = 2";
  EXPECT_EQ(temp->buffStat.hp, 0) << "the helmet's Elite grade waits for an Elite helmet";
  EXPECT_EQ(temp->buffStat.moveSpeed, 0) << "10 % of a speed of 2 rounds to nothing";
  // The total adds the player's own 3, the equipment's 20 and the grades' 4.
  EXPECT_EQ(temp->PlayerTotalStat().atk, 27);
  EXPECT_EQ(temp->equipSkills, std::vector<SkillName>{SkillName::KNIFE});
  EXPECT_TRUE(temp->equipBonusSkills.empty()) << "the sword's skill grade unlocks at Rare";

  // These take the slots of the Rare helmet and the Common sword, so the checks below also show
  // that nothing from the replaced items lingers.
  Wear("helmet", Elite);
  Wear("sword", Rare);
  EXPECT_EQ(temp->equipStat.hp, 80);
  // A percentage grade works on the player's own hit points plus those of the equipment: half of
  // 180.
  EXPECT_EQ(temp->buffStat.hp, 90) << "50 % of 100 + 80";
  EXPECT_EQ(temp->equipBonusSkills, std::vector<SkillName>{SkillName::ARM_ARMOR});
}

TEST_F(EquipmentTest, AutoEnchantRaisesAsFarAsTheGoldGoesAndSaves) {
  auto sword = Wear("sword");
  // Adding the difference sets the balance to exactly 9000, whatever the profile starts with: 2000
  // + 3000 + 4000. Common allows level 10, so gold is the limit that stops the loop.
  save->AddCurrency(Currency::GOLD, 9000 - save->GetNumber(Currency::GOLD));  // levels 2, 3 and 4
  save->AddCurrency(Currency::DESIGN_WEAPON, 100);
  int notices = 0;
  EventDispatcher::Instance().RegisterListener(EventID::ENCHANT_LEVEL_EQUIPMENT, this,
                                               [&](engine::Component*, const EventParam&) { ++notices; });
  engine::LogCapture log;

  system->EnchantEquipment(*sword, true);
  // The dispatcher is shared and the listener refers to a local variable, so it has to be removed
  // before the test ends.
  EventDispatcher::Instance().RemoveListeners(this);

  EXPECT_EQ(sword->enchantLevel, 4);
  EXPECT_EQ(save->GetNumber(Currency::GOLD), 0);
  // Levels 2, 3 and 4 take one design each.
  EXPECT_EQ(save->GetNumber(Currency::DESIGN_WEAPON), 97);
  EXPECT_EQ(log.Count("End Auto Upgrade Level"), 1);
  // Three levels gained in one call send a single notice.
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(temp->equipStat.atk, ItemHelper::CalculateStat(10, 1.0f, 4));

  Load();
  ASSERT_EQ(save->ListEquipped.size(), 1u);
  // Read from the new profile's list, because sword still points at the item from before the
  // reload.
  EXPECT_EQ(save->ListEquipped[0]->enchantLevel, 4) << "the enchant was saved";
  EXPECT_EQ(save->GetNumber(Currency::GOLD), 0);
}

TEST_F(EquipmentTest, OneEnchantStopsAtTheTiersHighestLevel) {
  // Rare ends at level 5, so there is room for exactly one more enchant.
  auto sword = Wear("sword", Rare, 4);
  save->AddCurrency(Currency::DESIGN_WEAPON, 100);
  system->EnchantEquipment(*sword, false);
  EXPECT_EQ(sword->enchantLevel, 5);
  EXPECT_FALSE(system->CanEnchant(*sword));

  const int64_t gold = save->GetNumber(Currency::GOLD);
  engine::LogCapture log;
  system->EnchantEquipment(*sword, false);
  EXPECT_EQ(sword->enchantLevel, 5);
  // A refused enchant must not take any gold.
  EXPECT_EQ(save->GetNumber(Currency::GOLD), gold);
  EXPECT_TRUE(log.Contains("End Auto Upgrade Level"));
}

TEST_F(EquipmentTest, RecyclingRefundsEveryLevelAndTheWornStatsDropAtOnce) {
  auto sword = Wear("sword", Rare, 5);
  // 10 attack at Rare gives 29 at level 5 and 15 at level 1, so recycling has to bring the stat
  // down to 15.
  ASSERT_EQ(temp->equipStat.atk, 29);
  const int64_t gold = save->GetNumber(Currency::GOLD);

  EXPECT_EQ(system->RecycleEquipment(*sword), (ResourceEnchant{14000, 6}));

  EXPECT_EQ(sword->enchantLevel, 1);
  EXPECT_EQ(save->GetNumber(Currency::GOLD), gold + 14000);
  EXPECT_EQ(save->GetNumber(Currency::DESIGN_WEAPON), 6);
  EXPECT_EQ(temp->equipStat.atk, 15);
  // Reloading shows that the reset level was saved.
  Load();
  EXPECT_EQ(save->ListEquipped.at(0)->enchantLevel, 1);
}

TEST_F(EquipmentTest, MergeableGroupsAreThreeCopiesOfOneItemAtRareOrBelow) {
  auto worn = Wear("sword", Rare);
  auto second = Add("sword", Rare);
  auto third = Add("sword", Rare);
  // Three copies, so the count is met and only the rarity above Rare excludes them.
  auto elites = {Add("helmet", Elite), Add("helmet", Elite), Add("helmet", Elite)};
  auto pairOne = Add("gauntlet", Common);
  auto pairTwo = Add("gauntlet", Common);
  auto otherRarity = Add("gauntlet", Rare);

  EXPECT_TRUE(ItemHelper::CheckMergeable(*worn, save->ListEquipments())) << "worn items count";
  EXPECT_FALSE(ItemHelper::CheckMergeable(*otherRarity, save->ListEquipments()));
  // The check fills a static map of groups. The gauntlets form none: two are Common and the third
  // is Rare, so no key reaches three.
  ASSERT_EQ(ItemHelper::dictMergeableGroup.size(), 1u);
  EXPECT_EQ(ItemHelper::dictMergeableGroup.at("swordRare").size(), 3u);
  EXPECT_EQ(ItemHelper::dictMergeableGroup.at("swordRare").front(), worn);
  for (const auto& elite : elites) EXPECT_FALSE(ItemHelper::dictMergeableGroup.contains(GameExtends::GetKey(*elite)));
  EXPECT_FALSE(ItemHelper::dictMergeableGroup.contains("gauntletCommon"));
  (void)second, (void)third, (void)pairOne, (void)pairTwo;
}

TEST_F(EquipmentTest, AProfileThatDoesNotFitTheCatalogueStillLoadsAndCountsOnlyWhatIsValid) {
  // Each entry tests one fault: a level above the Rare limit of 5, a second weapon in a slot
  // already taken, and an id the catalogue lacks. The bag below adds an item that is not
  // equipment.
  store.SetText(PrefsKey::PLAYER_SLOTS, R"([
      {"id": "a", "itemId": "sword", "rarity": 2, "count": 1, "enchantLevel": 9},
      {"id": "b", "itemId": "axe", "rarity": 0, "count": 1, "enchantLevel": 1},
      {"id": "c", "itemId": "lost-relic", "rarity": 0, "count": 1, "enchantLevel": 1}])");
  store.SetText(PrefsKey::PLAYER_EQUIPMENT_BAG, R"([
      {"id": "d", "itemId": "ticket-item", "rarity": 0, "count": 1, "enchantLevel": 1},
      {"id": "e", "itemId": "gauntlet", "rarity": 0, "count": 1, "enchantLevel": 1}])");
  engine::LogCapture log;
  Load();
  // Invalid items are set aside before the stats are worked out, so the sums run only over items
  // that fit the catalogue.
  system->SetAsideInvalidItems();
  system->CalculateEquipmentStats();

  ASSERT_EQ(save->ListEquipped.size(), 1u);
  EXPECT_EQ(save->ListEquipped[0]->itemId, "sword");
  EXPECT_EQ(save->ListEquipped[0]->enchantLevel, 5) << "brought down to the Rare tier's highest";
  ASSERT_EQ(save->ListAcquired.size(), 2u);
  EXPECT_EQ(save->ListAcquired[0]->itemId, "gauntlet");
  EXPECT_EQ(save->ListAcquired[1]->itemId, "axe") << "the second weapon worn goes to the bag";
  // Only the Rare sword at level 5 counts; the axe's 30 is gone with its move to the bag.
  EXPECT_EQ(temp->equipStat.atk, 29);
  for (const char* fault : {"lost-relic", "ticket-item", "level 9", "axe (WEAPON)"})
    EXPECT_TRUE(std::any_of(log.Lines().begin(), log.Lines().end(),
                            [&](const std::string& line) { return line.find(fault) != std::string::npos; }))
        << fault;

  save->SavePlayerData();
  // The set-aside texts are joined, so the test asks only that each rejected value survives
  // somewhere, after a normal save has rewritten the lists.
  std::string aside;
  for (const char* key : {"playerslotequipment.corrupt", "playerslotequipment.corrupt2",
                          "playerbagequipment.corrupt"})
    aside += store.GetText(key);
  for (const char* kept : {"lost-relic", "ticket-item", "\"enchantLevel\":9"})
    EXPECT_NE(aside.find(kept), std::string::npos) << kept << " is kept aside, not dropped";
}

TEST_F(EquipmentTest, ANewPlayerWearsAndCarriesTheStartingSet) {
  StartingEquipmentData set;
  set.worn = {{"sword", Common, 1}};
  set.bag = {{"helmet", Common, 2}, {"lost-relic", Common, 1}};
  set.currencies = {{Currency::DESIGN_WEAPON, 5}};
  // Asking uses the answer up: the first call reports a new player and the next does not, so the
  // starting set cannot be given twice by this check.
  ASSERT_TRUE(save->TakeNewPlayer());
  EXPECT_FALSE(save->TakeNewPlayer()) << "only once";

  system->GiveStartingSet(set);
  EXPECT_EQ(save->GetEquipInSlot(ItemType::WEAPON)->itemId, "sword");
  ASSERT_EQ(save->ListAcquired.size(), 1u) << "an id the catalogue lacks is left out";
  EXPECT_EQ(save->ListAcquired[0]->enchantLevel, 2);
  EXPECT_EQ(save->GetNumber(Currency::DESIGN_WEAPON), 5);
  // The worn sword's 10 is already counted, with no separate call to recalculate.
  EXPECT_EQ(temp->equipStat.atk, 10);
}

}  // namespace
}  // namespace swarmbreak::testing
