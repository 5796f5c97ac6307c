/*
 * Checks that the evolved kunai throws two parallel shots at each step of a volley and that it
 * rises in level like other weapons.
 */
#include "weapons/KunaiS.h"

#include <limits>

#include <gtest/gtest.h>

#include "tests/weapons/MainWeaponFixture.h"

namespace swarmbreak::testing {
namespace {

class KunaiSTest : public MainWeaponWorld {
 protected:
  KunaiSTest() {
    MakeHero({});
    Skill<MainWeaponSkill>(SkillName::PISTOL).SetDisable();
    kunai = &Skill<KunaiS>(SkillName::PISTOL_S);
  }
  KunaiS* kunai = nullptr;
};

TEST_F(KunaiSTest, EachStepThrowsAParallelPairOnTheAimsLeft) {
  // A count of 2 means two steps, and with a pair at each step four shots are seen.
  kunai->CountBulletByLevel = {2};
  kunai->MultiplySpeedByLevel = {1};
  kunai->MultiplyScaleByLevel = {1};
  kunai->TimeIntervalByLevel = {5};  // one volley to watch
  Learn(SkillName::PISTOL_S);
  PlaceOpponent({3, 0, 0});
  kunai->timeRefresh = -std::numeric_limits<float>::infinity();

  // The fine step resolves the 0.12 s between pairs to within the 0.004 s allowed.
  Watch(1.3, 0.002);

  ASSERT_EQ(seen.size(), 4u);
  // The aim is along +x, so its left is +y: one kunai flies on the aim line and its twin 0.4
  // above.
  const float sides[] = {0, 0.4f, 0, 0.4f};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(seen[i].position.y, sides[i], 1e-4f);
    EXPECT_NEAR(seen[i].lastPosition.x, 8, 0.03f);
    EXPECT_NEAR(seen[i].lastPosition.y, sides[i], 1e-4f);
    EXPECT_NEAR(seen[i].rotation, 0, 1e-3f);
  }
  EXPECT_NEAR(seen[1].realTime, seen[0].realTime, 1e-9);
  EXPECT_NEAR(seen[2].realTime - seen[0].realTime, 0.12, 0.004);
}

TEST_F(KunaiSTest, ItLevelsLikeAnyWeapon) {
  Learn(SkillName::PISTOL_S, 3);
  EXPECT_EQ(kunai->Level(), 3);
}

}  // namespace
}  // namespace swarmbreak::testing
