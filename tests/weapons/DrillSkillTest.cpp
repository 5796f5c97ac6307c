#include "weapons/DrillSkill.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/weapons/ArsenalFixture.h"
#include "weapons/DrillBullet.h"
#include "weapons/DrillBulletRespawn.h"

namespace swarmbreak::testing {
namespace {

class DrillTest : public ArsenalWorld {
 protected:
  DrillTest() {
    blast = engine::TemplateLibrary::Instance().Add("Test/DrillBlast", {{"name", "DrillBlast"}, {"tag", "Blast"}});
    drillTemplate = engine::TemplateLibrary::Instance().Add(
        "Test/Drill", {{"name", "Drill"},
                       {"tag", "Drill"},
                       {"components",
                        {{{"type", "CircleCollider2D"}, {"radius", 0.2}, {"isTrigger", true}},
                         {{"type", "DrillBullet"}, {"isExplosion", true}, {"prefabExplosion", "Test/DrillBlast"}}}}});
  }

  // A drill out of the pool at `at`, heading along `direct`.
  DrillBullet& Throw(engine::Vec3 at, engine::Vec3 direct) {
    engine::Entity* shot = pools().Spawn(StringConst::POOL_BULLET_NAME, *drillTemplate, at, 0);
    auto& drill = *shot->GetComponent<DrillBullet>();
    drill.Init(nullptr);
    drill.direct = direct;
    return drill;
  }
  int Blasts() { return static_cast<int>(Out("Blast").size()); }

  const engine::Template* blast = nullptr;
  const engine::Template* drillTemplate = nullptr;
};

struct BounceCase {
  engine::Vec3 at;  // in the view centred on the hero: x from -3.5 to 3.5, y from -7 to 7
  engine::Vec3 heading;
  engine::Vec3 after;
  EdgeScreenType edge;
};

TEST_F(DrillTest, ADrillBouncesOffTheScreenEdgesWithTheTurnOfItsEdge) {
  const BounceCase cases[] = {
      // Off the left edge it comes back along +x, close enough to turn half way up.
      {{-3.4f, 0, 0}, {-1, 0, 0}, {0.5f, 0.5f, 0}, EdgeScreenType::LEFT},
      // Off the right edge it comes back along -x and does not turn.
      {{3.4f, 0, 0}, {1, 0, 0}, {-1, 0, 0}, EdgeScreenType::RIGHT},
      // A steep heading off the top mirrors downwards unturned.
      {{0, 6.9f, 0}, {0.6f, 0.8f, 0}, {0.6f, -0.8f, 0}, EdgeScreenType::TOP},
      // Off the bottom almost straight down it turns half way toward +x.
      {{0, -6.9f, 0}, {0, -1, 0}, {0.5f, 0.5f, 0}, EdgeScreenType::BOTTOM},
      // In the bottom-left corner the side edge wins.
      {{-3.4f, -6.9f, 0}, {-0.6f, -0.8f, 0}, {0.6f, -0.8f, 0}, EdgeScreenType::LEFT},
  };
  for (const BounceCase& c : cases) {
    DrillBullet& drill = Throw(c.at, c.heading);
    const int blastsBefore = Blasts();
    Advance(0.02, 0.02);
    EXPECT_NEAR(drill.direct.x, c.after.x, 1e-5f) << ToString(c.edge);
    EXPECT_NEAR(drill.direct.y, c.after.y, 1e-5f) << ToString(c.edge);
    EXPECT_EQ(drill.lastEdge, c.edge);
    EXPECT_EQ(Blasts(), blastsBefore + 1) << "a blast at the bounce";
    drill.DespawnThis();
  }
}

TEST_F(DrillTest, ADrillStillInTheMarginDoesNotBounceTwiceOnTheSameEdge) {
  DrillBullet& drill = Throw({-3.45f, 0, 0}, {-0.05f, 0, 0});  // so slow that it stays in the margin
  Advance(0.02, 0.02);
  const engine::Vec3 afterFirst = drill.direct;
  ASSERT_GT(afterFirst.x, 0);
  drill.direct = {-0.05f, 0, 0};  // pushed back toward the edge
  Advance(0.2, 0.02);
  EXPECT_EQ(drill.direct, (engine::Vec3{-0.05f, 0, 0}));
  EXPECT_EQ(Blasts(), 1);
}

TEST_F(DrillTest, TheSkillThrowsItsCountOfDrillsFromTheHeroAndEachThrowEndsTheLast) {
  auto& skill = Skill<DrillSkill>(SkillName::DRILL);
  Learn(SkillName::DRILL, 2);  // two drills a throw
  Advance(0.05, 0.01);
  const auto first = Out("Drill");
  ASSERT_EQ(first.size(), 2u);
  for (engine::Entity* drill : first) {
    // Without monsters they head up and to the right.
    EXPECT_EQ(drill->GetComponent<DrillBullet>()->direct, (engine::Vec3{1, 1, 0}));
  }
  Advance(skill.CurTimeInterval() + 0.05, 0.01);
  const auto second = Out("Drill");
  ASSERT_EQ(second.size(), 2u);
  for (engine::Entity* drill : second) EXPECT_LT(std::abs(drill->transform().position().x - HeroAt().x), 1.0f);
}

TEST_F(DrillTest, AnEvolvedDrillTooFarFromTheHeroBringsAWholeFreshSetFromTheHero) {
  Learn(SkillName::DRILL_S, 2);
  Advance(0.05, 0.01);
  auto set = Out("DrillS");
  ASSERT_EQ(set.size(), 3u);
  set[0]->transform().SetPosition({8, 5, 0});  // 13 units across plus up
  Advance(0.04, 0.02);
  const auto fresh = Out("DrillS");
  ASSERT_EQ(fresh.size(), 3u);
  for (engine::Entity* drill : fresh) {
    const engine::Vec3 at = drill->transform().position();
    EXPECT_LT(std::abs(at.x) + std::abs(at.y), 1.0f) << "every drill leaves the hero again";
    EXPECT_NE(drill->GetComponent<DrillBulletRespawn>(), nullptr);
  }
}

}  // namespace
}  // namespace swarmbreak::testing
