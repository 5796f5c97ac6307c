/*
 * Checks the sword's timing, the placing of its slashes and how they end. The kunai is off, so
 * shots in the world are slashes. Tests that need a cut at once set RefreshTime to minus infinity;
 * the first-cut test leaves the stamp to Init, because that stamp is its subject.
 */
#include "weapons/KatanaSkill.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "tests/weapons/MainWeaponFixture.h"

namespace swarmbreak::testing {
namespace {

class KatanaSkillTest : public MainWeaponWorld {
 protected:
  KatanaSkillTest() {
    MakeHero({});
    Skill<MainWeaponSkill>(SkillName::PISTOL).SetDisable();  // only the sword is out
    sword = &Skill<KatanaSkill>(SkillName::SWORD);
  }

  KatanaSkill* sword = nullptr;
};

TEST_F(KatanaSkillTest, SlashesAlternateFrontAndBackAlongTheFacingEachTakenAfresh) {
  Learn(SkillName::SWORD, 2);  // two slashes, scale 1.1
  targeting->mainDirect = {0, 1, 0};
  sword->RefreshTime = -std::numeric_limits<float>::infinity();
  Frames(1);
  targeting->mainDirect = {1, 0, 0};  // the stick turns before the second slash
  // The facing is set again on each step so that it holds until the second slash reads it.
  Watch(0.6, 0.01, [this] { targeting->mainDirect = {1, 0, 0}; });

  ASSERT_EQ(seen.size(), 2u);
  const engine::Vec3 heroAt = hero->transform().position();
  EXPECT_NEAR(seen[0].position.y - heroAt.y, 1, 1e-4f);  // in front, up the first facing
  EXPECT_NEAR(seen[0].rotation, 90, 1e-3f);
  // The second slash reads the new facing +x and goes to its back, hence x = -1 and a turn of 180
  // degrees; the old facing would have put it below the hero.
  EXPECT_NEAR(seen[1].position.x - heroAt.x, -1, 1e-4f);  // behind, against the new facing
  EXPECT_NEAR(std::abs(seen[1].rotation), 180, 1e-3f);
  EXPECT_NEAR(seen[1].realTime - seen[0].realTime, 0.2, 0.015);
  for (const ShotSighting& slash : seen) {
    EXPECT_NEAR(slash.scale.x, 1.1f, 1e-5f);
    EXPECT_NEAR(slash.goneAt - slash.realTime, 0.32, 0.015);
  }
}

TEST_F(KatanaSkillTest, ASlashRidesWithTheHero) {
  Learn(SkillName::SWORD);
  sword->RefreshTime = -std::numeric_limits<float>::infinity();
  Frames(2);
  ASSERT_EQ(ShotsOut().size(), 1u);
  engine::Entity* slash = ShotsOut()[0];
  const engine::Vec3 before = slash->transform().position();
  hero->transform().Translate({2, 3, 0});
  // No frame runs after the move, so the slash must hang on the hero's transform rather than catch
  // up in an update.
  EXPECT_NEAR(slash->transform().position().x - before.x, 2, 1e-4f);
  EXPECT_NEAR(slash->transform().position().y - before.y, 3, 1e-4f);
}

TEST_F(KatanaSkillTest, TheFirstCutWaitsOneIntervalFromTheRunsStartUnlessLearnedLater) {
  struct Case {
    double learnAt;
    double firstCutAt;
  };
  // Level 1 cuts every 1.3 s; the hero set its skills up at the start.
  for (const Case& c : {Case{0.5, 1.3}, Case{2.0, 2.0}}) {
    SCOPED_TRACE(c.learnAt);
    const double start = world.clock().time;
    // Init stamps the sword with the current time, so the first cut comes at the later of start +
    // 1.3 and the learn. Learned at 0.5 it waits until 1.3; learned at 2.0 it cuts at once.
    sword->Init(hero);
    Advance(c.learnAt, 0.01);
    Learn(SkillName::SWORD);
    seen.clear();
    Watch(c.firstCutAt - c.learnAt + 0.05);
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen[0].realTime - start, c.firstCutAt, 0.03);
    sword->SetDisable();
    Advance(1, 0.01);  // the last slash back in the pool
  }
}

TEST_F(KatanaSkillTest, ASlashOutWhenTheSwordEvolvesEndsWithIt) {
  Learn(SkillName::SWORD);
  sword->RefreshTime = -std::numeric_limits<float>::infinity();
  Frames(2);
  ASSERT_EQ(ShotsOut().size(), 1u);
  // A reference is kept because it resolves to null once the slash is despawned, which a raw
  // pointer could not show.
  const engine::EntityRef slash = ShotsOut()[0]->ref();

  Learn(SkillName::SWORD_S);
  EXPECT_EQ(world.Resolve(slash), nullptr) << "back in the pool at once, not left under the switched-off sword";
}

}  // namespace
}  // namespace swarmbreak::testing
