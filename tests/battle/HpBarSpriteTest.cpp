/*
 * Checks that ShowerHpBar gives a unit a bar as a child entity, and that the bar's fill is scaled
 * across by remaining over maximum hit points. The tests change the unit, run a frame and then
 * read the bar's transforms; an entity that is no unit gets no bar.
 */
#include "battle/HpBarSprite.h"

#include "battle/ShowerHpBar.h"
#include "tests/battle/UnitFixture.h"

namespace swarmbreak {
namespace {

class HpBarSpriteTest : public testing::UnitWorld {};

TEST_F(HpBarSpriteTest, BarStandsUnderTheUnitAndShowsTheShareOfHitPointsLeft) {
  engine::Entity* e = world.CreateEntity("Unit");
  e->transform().SetPosition({2, 3, 0});
  auto* unit = e->AddComponent<testing::TestHero>();
  // Set before Init, so the unit starts full at 80 and the fill at scale 1.
  unit->unitStatus.HitPoint = 80;
  unit->Init();
  auto* shower = e->AddComponent<ShowerHpBar>();
  shower->marginX = 0.2f;
  Frames(1);
  ASSERT_NE(shower->bar, nullptr);
  engine::Entity& bar = shower->bar->entity();
  EXPECT_EQ(&bar.transform().parent()->entity(), e);
  const engine::Vec3 at = bar.transform().position();
  // The bar sits one unit left and one below, plus the margin: x = 1.2, y = 2.
  EXPECT_FLOAT_EQ(at.x, 2 - 1 + 0.2f);
  EXPECT_FLOAT_EQ(at.y, 3 - 1);
  engine::Transform* fill = shower->bar->fill;
  ASSERT_NE(fill, nullptr);
  EXPECT_FLOAT_EQ(fill->localScale().x, 1);

  struct Case {
    int hp, hpMax;
    float share;
  };
  // 60 of 80 gives 0.75; -9 of 120 is held at 0 instead of a negative scale.
  const Case cases[] = {{60, 80, 0.75f}, {60, 120, 0.5f}, {-9, 120, 0}, {120, 120, 1}};
  for (const Case& c : cases) {
    unit->SetHpRemaining(c.hp);
    unit->SetHpMax(c.hpMax);
    Frames(1);
    EXPECT_FLOAT_EQ(fill->localScale().x, c.share) << c.hp << " of " << c.hpMax;
  }
  e->transform().SetPosition({5, 5, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(bar.transform().position().x, 5 - 1 + 0.2f);  // carried along as a child
}

TEST_F(HpBarSpriteTest, NoBarForAnEntityWithoutHitPoints) {
  engine::Entity* e = world.CreateEntity("Crate");
  auto* shower = e->AddComponent<ShowerHpBar>();
  Frames(1);
  EXPECT_EQ(shower->bar, nullptr);
  EXPECT_EQ(e->transform().childCount(), 0);
}

}  // namespace
}  // namespace swarmbreak
