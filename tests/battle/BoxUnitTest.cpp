/*
 * Breaks boxes and checks what comes out of them. A box gives up its content when it is despawned,
 * so the tests either despawn it directly or touch it and let the touch do so. The item then
 * appears in the pool of its kind and a break effect in the bullet pool, both at the box's place.
 */
#include "battle/BoxUnit.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "tests/battle/SpawnerManagerFixture.h"

namespace swarmbreak {
namespace {

class BoxUnitTest : public testing::SpawnerWorld {
 protected:
  engine::Entity* PlaceBox(const char* box) {
    return pools().Spawn(StringConst::POOL_ITEM_NAME, *engine::TemplateLibrary::Instance().Load(box), BoxAt, 0);
  }
  static constexpr engine::Vec3 BoxAt{5, -1, 0};
};

TEST_F(BoxUnitTest, ABrokenBoxLetsOutItsItemFromThePoolOfItsKindAndItsBreakEffect) {
  struct Case {
    const char* box;
    std::string_view pool;
    const char* item;
  };
  for (const Case& c : {Case{"Fixture/Box", StringConst::POOL_EXP_NAME, "Gem"}, Case{"Fixture/MeatBox", StringConst::POOL_ITEM_NAME, "Meat"}}) {
    engine::Entity* box = PlaceBox(c.box);
    ASSERT_NE(box, nullptr);
    // Despawning is the break itself; no damage or touch is needed for the item to come out.
    pools().Despawn(*box);
    ASSERT_EQ(CountNamed(c.pool, c.item), 1) << c.box;
    const engine::Entity* item = pools().Spawned(c.pool).back();
    EXPECT_EQ(item->transform().position(), BoxAt);
    EXPECT_EQ(item->transform().rotation(), 0);
    // The loop empties c.pool alone, so the first box's effect may still be in the bullet pool;
    // the test relies on the newest spawn standing last.
    const engine::Entity* fx = pools().Spawned(StringConst::POOL_BULLET_NAME).back();
    EXPECT_EQ(fx->name(), "Spark");
    EXPECT_EQ(fx->transform().position(), BoxAt);
    EXPECT_EQ(fx->transform().rotation(), 30);
    pools().DespawnAll(c.pool);
  }
}

TEST_F(BoxUnitTest, AnEmptyBoxSaysSoAndOnlyBreaks) {
  engine::LogCapture log;
  pools().Despawn(*PlaceBox("Fixture/EmptyBox"));
  EXPECT_TRUE(log.Contains("Box Empty"));
  // The box itself was spawned into this pool, so an empty pool shows both that the box is gone
  // and that it let nothing out.
  EXPECT_TRUE(pools().Spawned(StringConst::POOL_ITEM_NAME).empty());
  EXPECT_TRUE(pools().Spawned(StringConst::POOL_EXP_NAME).empty());
  EXPECT_EQ(pools().Spawned(StringConst::POOL_BULLET_NAME).size(), 1u);
}

TEST_F(BoxUnitTest, AnyTouchBreaksTheBox) {
  engine::Entity* box = PlaceBox("Fixture/Box");
  engine::Entity* shot = world.CreateEntity("Shot");
  auto* collider = shot->AddComponent<engine::CircleCollider2D>();
  // The callback is called directly, so no physics step is needed. The shot carries nothing but a
  // collider, which shows that the touch alone is enough.
  box->GetComponent<BoxUnit>()->OnTriggerEnter(*collider);
  EXPECT_FALSE(pools().IsSpawned(*box));
  EXPECT_EQ(CountNamed(StringConst::POOL_EXP_NAME, "Gem"), 1);
}

}  // namespace
}  // namespace swarmbreak
