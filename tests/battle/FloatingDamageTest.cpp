#include "battle/FloatingDamage.h"

#include <cmath>

#include "engine/core/Log.h"
#include "tests/battle/UnitFixture.h"

namespace swarmbreak {
namespace {

class FloatingDamageTest : public testing::UnitWorld {
 protected:
  const engine::Template* Normal() { return engine::TemplateLibrary::Instance().Load(UnitBase::PathFloatingDamage); }
};

TEST_F(FloatingDamageTest, NumberWithoutCachedTextIsReportedAndGoesBackAtOnce) {
  engine::LogCapture log;
  GameDynamicData::curUnitInflictDamage = 42;  // never added to the cache
  engine::Entity* number = pools().Spawn(StringConst::POOL_PROPS_NAME, *Normal(), {}, 0);
  EXPECT_TRUE(log.Contains("Not available damage in DictStringDamage"));
  EXPECT_FALSE(pools().IsSpawned(*number));
  EXPECT_TRUE(Numbers().empty());
}

TEST_F(FloatingDamageTest, NumberPopsFadesRisesAndLeavesAfterItsLifeTime) {
  testing::TestHero* hero = testing::UnitWorld::MakeUnit<testing::TestHero>("Hero", {2, 0, 5}, 100);
  hero->ShowDamage(15, false);
  ASSERT_EQ(Numbers().size(), 1u);
  engine::Entity* number = Numbers()[0];
  auto* text = number->GetComponent<engine::TextRenderer>();
  const engine::Vec3 start = number->transform().position();
  EXPECT_FLOAT_EQ(start.z, 0);  // put on the number plane whatever the unit's depth
  const engine::Color authored = text->color;

  Advance(0.1);
  EXPECT_NE(number->transform().localScale(), engine::Vec3::One());  // the punch is playing
  EXPECT_FLOAT_EQ(text->alpha(), authored.a);                         // the fade waits 0.15 s
  Advance(0.15);
  EXPECT_LT(text->alpha(), authored.a);
  EXPECT_GT(text->alpha(), 0.3f);
  EXPECT_NEAR(number->transform().position().y - start.y, 0.5f * 0.25f, 0.02f);
  Advance(0.1);
  EXPECT_FALSE(pools().IsSpawned(*number));

  // Recycled for the next hit: the authored scale and colour again, the new text.
  hero->ShowDamage(16, false);
  ASSERT_EQ(Numbers().size(), 1u);
  EXPECT_EQ(Numbers()[0], number);
  EXPECT_EQ(text->text, "16");
  EXPECT_EQ(text->color, authored);
  EXPECT_EQ(number->transform().localScale(), engine::Vec3::One());
}

// A quick series of hits on one unit: each number steps up clear of the
// ones still showing instead of landing on them.
TEST_F(FloatingDamageTest, NumbersThatWouldLandOnOneAnotherStepUp) {
  testing::TestHero* hero = testing::UnitWorld::MakeUnit<testing::TestHero>("Hero", {2, 0, 5}, 100);
  for (int damage : {11, 12, 13}) hero->ShowDamage(damage, false);
  ASSERT_EQ(Numbers().size(), 3u);
  const engine::Vec2 footprint = Numbers()[0]->GetComponent<FloatingDamage>()->footprint;
  for (size_t i = 0; i < Numbers().size(); ++i)
    for (size_t j = i + 1; j < Numbers().size(); ++j) {
      const engine::Vec3 a = Numbers()[i]->transform().position(), b = Numbers()[j]->transform().position();
      EXPECT_TRUE(std::abs(a.x - b.x) >= footprint.x || std::abs(a.y - b.y) >= footprint.y - 1e-4f)
          << "numbers " << i << " and " << j << " overlap";
    }
}

}  // namespace
}  // namespace swarmbreak
