/*
 * Checks the path from the profile's equipment to a new battle hero: the items worn when the hero
 * is made decide its attack and its starting skill.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "progression/GameSystem.h"
#include "progression/ItemHelper.h"
#include "tests/battle/HeroFixture.h"
#include "tests/progression/EquipmentFixture.h"

namespace swarmbreak {
namespace {

using ::testing::ElementsAre;

class EquippedHeroTest : public testing::HeroWorld {
 protected:
  // The content is written before the test body first asks for GameSystem, after any earlier
  // instance has been reset.
  EquippedHeroTest() {
    GameSystem::Reset();
    testing::WriteEquipmentContent(content.Path());
  }
};

TEST_F(EquippedHeroTest, ARunAfterEquippingAStrongerWeaponHitsWithItsAttackAndStartsWithItsSkill) {
  GameSystem::Instance();
  PlayerData& player = *GameData::Instance()->playerData;
  player.Equip(profile().AddEquipmentToBag("sword", Rarity::Common, 1));
  player.Equip(profile().AddEquipmentToBag("axe", Rarity::Common, 3));

  MainCharacter& h = MakeHero();

  // The expectation uses the game's own stat function with the level the axe was added at, so it
  // follows the growth formula.
  const int expected = 3 + ItemHelper::CalculateStat(30, 1.0f, 3);
  EXPECT_EQ(h.GetAttack(), expected);
  EXPECT_EQ(h.GetAttack(), player.tempData->PlayerTotalStat().atk);
  EXPECT_THAT(learned, ElementsAre(SkillName::SWORD)) << "the worn weapon's skill replaces the default pistol";
}

}  // namespace
}  // namespace swarmbreak
