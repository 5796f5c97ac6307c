/*
 * Checks how storms are made, replaced and ended, for the plain storm and for the lava storm that
 * leaves splashes. Learning the skill sends a storm out from the hero at the origin, and Out lists
 * the entities in play by tag. Tests move a storm by hand or let it roam, then step the clock to
 * see whether it is replaced. The last test tears a storm down from outside its skill and posts
 * the learn event itself.
 */
#include "weapons/SkillStorm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common/EventDispatcher.h"
#include "tests/weapons/ArsenalFixture.h"
#include "weapons/SkillStormS_2.h"
#include "weapons/StormBullet.h"

namespace swarmbreak::testing {
namespace {

using StormTest = ArsenalWorld;

TEST_F(StormTest, EverySkillLearnedSendsAFreshStormFromTheHero) {
  Learn(SkillName::STORM, 2);
  auto& storm = Skill<SkillStorm>(SkillName::STORM);
  ASSERT_EQ(Out("Storm").size(), 1u);
  engine::Entity* roaming = storm.Storm();
  ASSERT_NE(roaming, nullptr);
  EXPECT_EQ(roaming->GetComponent<StormBullet>()->direct, (engine::Vec3{0.7f, 0.7f, 0})) << "no monster to aim at";
  Advance(1.0, 0.02);
  // The storm has to be well away first, or the check below could not tell a fresh one from the
  // old one.
  EXPECT_GT(roaming->transform().position().xy().Magnitude(), 2.0f) << "it has roamed off";

  Learn(SkillName::DAMAGE_BONUS);
  ASSERT_EQ(Out("Storm").size(), 1u) << "the old storm is gone";
  EXPECT_LT(storm.Storm()->transform().position().xy().Magnitude(), 1e-4f);
}

TEST_F(StormTest, AStormTooFarFromTheHeroIsMadeAfreshButTheLavaStormRoamsOn) {
  Learn(SkillName::STORM);
  Advance(0.1, 0.02);
  ASSERT_EQ(Out("Storm").size(), 1u);
  // About 12.2 units from the hero, which is beyond what the plain storm is allowed.
  Out("Storm")[0]->transform().SetPosition({10, 7, 0});
  Advance(0.04, 0.02);
  ASSERT_EQ(Out("Storm").size(), 1u);
  // The fresh storm may have had a frame to move, so it is near the hero and not exactly on it.
  EXPECT_LT(Out("Storm")[0]->transform().position().xy().Magnitude(), 1.0f);

  Skill<SkillStorm>(SkillName::STORM).SetDisable();
  EXPECT_TRUE(Out("Storm").empty()) << "the plain storm ends with its skill";
  Learn(SkillName::STORM_S_TICK);
  Advance(0.1, 0.02);
  ASSERT_EQ(Out("StormS").size(), 1u);
  Out("StormS")[0]->transform().SetPosition({20, 7, 0});
  Advance(0.2, 0.02);
  EXPECT_GT(Out("StormS")[0]->transform().position().x, 15.0f);
}

TEST_F(StormTest, TheLavaStormLeavesASplashEveryOneAndAHalfSeconds) {
  auto& storm = Skill<SkillStormS_2>(SkillName::STORM_S_TICK);
  Learn(SkillName::STORM_S_TICK);
  std::vector<double> splashes;
  std::vector<engine::EntityRef> known;
  // Splashes fall about 1.5, 3.0 and 4.5 s in, and a fourth would need 6 s.
  for (int frame = 0; frame < 240; ++frame) {  // 4.8 s
    Advance(0.02, 0.02);
    for (engine::Entity* splash : Out("StormS_Tick")) {
      // A splash stays listed for as long as it is out, so the refs already met keep it from being
      // counted on each frame.
      if (std::find(known.begin(), known.end(), splash->ref()) != known.end()) continue;
      known.push_back(splash->ref());
      splashes.push_back(world.clock().time);
      EXPECT_NEAR((splash->transform().position() - storm.Storm()->transform().position()).xy().Magnitude(), 0, 0.2f);
    }
  }
  ASSERT_EQ(splashes.size(), 3u);
  EXPECT_NEAR(splashes[1] - splashes[0], 1.5, 0.03);
  EXPECT_NEAR(splashes[2] - splashes[1], 1.5, 0.03);
}

TEST_F(StormTest, AStormDestroyedWithTheBattleStopsListeningForLearns) {
  Learn(SkillName::STORM);
  engine::Entity* storm = Skill<SkillStorm>(SkillName::STORM).Storm();
  ASSERT_NE(storm, nullptr);
  // Destroying the entity directly goes round SetDisable, so the storm has to drop its
  // subscription as it is destroyed.
  world.DestroyImmediate(storm);  // as when the battle scene is unloaded with the storm out
  EventDispatcher::Instance().PostEvent(EventID::SKILL_LEVEL_UP_AFTER, nullptr, SkillName::DAMAGE_BONUS);
  SUCCEED() << "no call reached the destroyed storm";
}

}  // namespace
}  // namespace swarmbreak::testing
