/*
 * Hands the automatic outfitter a small bag and checks what the player wears afterwards, how far
 * it was enchanted and what stays unworn. The items go into the player's save data, Outfit works
 * on that save through the equipment system, and the results are read back from the save and from
 * the temporary stats. The fixture ties the two together by recalculating the stats on an
 * equipment change.
 */
#include "autoplay/AutoOutfitter.h"

#include <gtest/gtest.h>

#include "progression/PlayerData.h"
#include "tests/progression/EquipmentFixture.h"

namespace swarmbreak::testing {
namespace {

class AutoOutfitterTest : public EquipmentTest {
 protected:
  AutoOutfitterTest() : player(store, clock, *config, &items, nullptr) {
    outfitter = std::make_unique<EquipmentSystem>(player.saveData, *temp, items, rarities, nullptr);
    player.saveData.OnEquipmentChange([this] { outfitter->CalculateEquipmentStats(); });
  }

  PlayerData player;
  std::unique_ptr<EquipmentSystem> outfitter;
};

TEST_F(AutoOutfitterTest, WearsTheStrongestItemOfEachSlotThenEnchantsWhileItCanPay) {
  PlayerSaveData& save = player.saveData;
  auto sword = save.AddEquipmentToBag("sword", Rarity::Common, 1);
  save.Equip(sword);
  auto axe = save.AddEquipmentToBag("axe", Rarity::Common, 1);
  auto helmet = save.AddEquipmentToBag("helmet", Rarity::Common, 1);
  // Adding the difference brings the gold to exactly 5000, whatever a new save starts with.
  save.AddCurrency(Currency::GOLD, 5000 - save.GetNumber(Currency::GOLD));  // levels 2 and 3 of one item
  save.AddCurrency(Currency::DESIGN_WEAPON, 10);

  AutoOutfitter::Outfit(player, *outfitter, items, rarities);

  EXPECT_EQ(save.GetEquipInSlot(ItemType::WEAPON), axe) << "30 attack beats 10";
  EXPECT_EQ(save.GetEquipInSlot(ItemType::HELMET), helmet) << "an empty slot takes what there is";
  EXPECT_EQ(axe->enchantLevel, 3) << "the weapon is enchanted first, as far as the gold goes";
  EXPECT_EQ(helmet->enchantLevel, 1) << "no helmet design pieces";
  // Axe and helmet are worn, so the sword that the axe displaced is the one item left in this
  // list.
  EXPECT_EQ(save.ListAcquired.size(), 1u);
  // The expected attack is that of enchant level 3, so the stats must have been recalculated after
  // the last enchant and not just when the axe was put on.
  EXPECT_EQ(temp->equipStat.atk, ItemHelper::CalculateStat(30, 1.0f, 3));
}

TEST_F(AutoOutfitterTest, MergesThreeCopiesBeforeChoosingWhatToWear) {
  PlayerSaveData& save = player.saveData;
  auto sword = save.AddEquipmentToBag("sword", Rarity::Rare, 1);
  save.Equip(sword);
  for (int i = 0; i < 3; ++i) save.AddEquipmentToBag("axe", Rarity::Common, 1);

  AutoOutfitter::Outfit(player, *outfitter, items, rarities);

  auto worn = save.GetEquipInSlot(ItemType::WEAPON);
  ASSERT_TRUE(worn);
  EXPECT_EQ(worn->itemId, "axe");
  EXPECT_EQ(worn->rarity, Rarity::Uncommon) << "the three axes became one, which beats the Rare sword";
  // The three source axes are used up and the merged one is worn, which leaves the sword alone.
  EXPECT_EQ(save.ListAcquired, (PlayerSaveData::EquipmentList{sword}));
}

}  // namespace
}  // namespace swarmbreak::testing
