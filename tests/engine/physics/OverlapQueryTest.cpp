/*
 * Checks area and point queries against colliders placed by hand. The fixture makes trigger
 * circles on a chosen layer, one frame runs so physics has taken them in, and then the queries are
 * asked directly of the physics system.
 */
#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

class PhysicsOverlap : public testing::TestWorld {
 protected:
  Collider* Circle(Vec2 at, float radius, int layer) {
    Entity* e = world.CreateEntity("c");
    e->SetLayer(layer);
    e->transform().SetPosition2D(at);
    auto* c = e->AddComponent<CircleCollider2D>();
    c->SetRadius(radius);
    c->SetTrigger(true);
    return c;
  }
  PhysicsWorld& physics() { return world.System<PhysicsWorld>(); }
};

TEST_F(PhysicsOverlap, CircleFindsTheCollidersItTouchesOnTheAskedLayers) {
  Collider* near = Circle({1, 0}, 0.25f, 9);
  // Its centre lies outside the 1.5 query circle, but its near side is at 1.7 - 0.25 = 1.45, so it
  // still touches.
  Collider* edge = Circle({1.7f, 0}, 0.25f, 9);
  Circle({3, 0}, 0.25f, 9);         // too far
  Circle({0.5f, 0}, 0.25f, 10);     // other layer
  Entity* wall = world.CreateEntity("wall");
  wall->SetLayer(9);
  wall->transform().SetPosition2D({0, 30});
  wall->AddComponent<BoxCollider2D>()->SetSize({100, 1});  // covers many cells
  world.Frame(0.02);

  std::vector<Collider*> found;
  found.reserve(8);
  physics().OverlapCircle({0, 0}, 1.5f, 1u << 9, found);
  // Both lists are sorted by address, so the test does not depend on the order in which the query
  // reports its hits.
  std::sort(found.begin(), found.end());
  std::vector<Collider*> expected{near, edge};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(found, expected);

  physics().OverlapCircle({10, 30}, 0.1f, 1u << 9, found);
  // The same vector still held two hits, so a size of 1 also shows that a query replaces the old
  // results.
  EXPECT_EQ(found.size(), 1u);
  EXPECT_EQ(physics().OverlapPoint({1.1f, 0}, 1u << 9), near);
  EXPECT_EQ(physics().OverlapPoint({1.1f, 0}, 1u << 10), nullptr);

  // No frame runs in between: disabling must take effect on the very next query. All layers are
  // asked, so the mask cannot be what hides it.
  near->SetEnabled(false);
  EXPECT_EQ(physics().OverlapPoint({1.1f, 0}, ~0u), nullptr);
}

}  // namespace
}  // namespace engine
