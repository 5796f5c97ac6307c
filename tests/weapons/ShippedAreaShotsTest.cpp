#include <gtest/gtest.h>

#include "engine/templates/TemplateLibrary.h"
#include "tests/weapons/ShotFixture.h"

namespace swarmbreak::testing {
namespace {

// The shipped templates of the weapons that hurt by touching, against a
// monster standing inside them.
class ShippedAreaShotsTest : public ShotWorld {
 protected:
  std::vector<SkillHitRecord> HitsInside(const char* shot, engine::Vec3 at, double seconds) {
    TestEnemy* monster = MakeMonster(at);
    const engine::Template* area = engine::TemplateLibrary::Instance().Load(shot);
    EXPECT_NE(area, nullptr) << shot;
    if (!area) return {};
    SpawnShot(*area, {});
    Play(seconds);
    return HitsOn(*monster);
  }
};

TEST_F(ShippedAreaShotsTest, TheGravityFieldHurtsWhatIsInsideItAtHalfScaleEveryHalfSecond) {
  const auto hits = HitsInside("Bullets/GravityField", {0.6f, 0.4f, 0}, 2.05);
  ASSERT_EQ(hits.size(), 4u);
  for (size_t i = 0; i < hits.size(); ++i) {
    EXPECT_EQ(hits[i].skill, SkillName::GRAVITY_FIELD);
    EXPECT_FLOAT_EQ(hits[i].scale, 0.5f);
    if (i > 0) {
      EXPECT_NEAR(hits[i].time - hits[i - 1].time, 0.5, 0.03);
    }
  }
}

TEST_F(ShippedAreaShotsTest, ThePrismBeamHurtsOnEntryThenEveryQuarterSecondAtLowerScale) {
  const auto hits = HitsInside("Bullets/LaserPrism", {0, 0.3f, 0}, 0.3);
  ASSERT_GE(hits.size(), 2u);
  EXPECT_EQ(hits[0].skill, SkillName::LASER_S);
  EXPECT_FLOAT_EQ(hits[0].scale, 1);
  // Then the repeats, at the lower scale, a quarter second after the entry.
  EXPECT_FLOAT_EQ(hits.back().scale, 0.4f);
  EXPECT_NEAR(hits.back().time - hits[0].time, 0.25, 0.03);
}

}  // namespace
}  // namespace swarmbreak::testing
