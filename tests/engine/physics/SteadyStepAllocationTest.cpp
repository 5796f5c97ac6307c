/*
 * Checks that a physics step allocates no memory once its buffers have grown. A packed crowd and
 * moving trigger shots are played for 300 steps to warm up, then 100 more steps and overlap
 * queries run under an allocation counter. The later steps carry on the same motion, so the
 * measured load resembles the one the buffers grew to.
 */
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

class PhysicsSteadyStep : public testing::TestWorld {};

// Gives the shots a listener, so notices are really delivered during the measured steps. It only
// counts, since a handler that stored text would allocate by itself.
class HitCounter : public Component {
 public:
  void OnTriggerEnter(Collider&) override { ++hits; }
  void OnTriggerStay(Collider&) override { ++hits; }
  long hits = 0;
};

TEST_F(PhysicsSteadyStep, ACrowdWithShotsFlyingThroughAllocatesNothing) {
  PhysicsWorld& physics = world.System<PhysicsWorld>();
  std::vector<Entity*> monsters, shots;
  for (int i = 0; i < 300; ++i) {
    Entity* m = world.CreateEntity("monster");
    m->transform().SetPosition2D(Vec2::FromAngle(Random::Value() * 360) * (6 * Random::Value()));
    m->AddComponent<Rigidbody2D>();
    m->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    auto* trigger = m->AddComponent<CircleCollider2D>();
    trigger->SetRadius(0.3f);
    trigger->SetTrigger(true);
    monsters.push_back(m);
  }
  for (int i = 0; i < 50; ++i) {
    Entity* s = world.CreateEntity("shot");
    s->AddComponent<CircleCollider2D>()->SetTrigger(true);
    s->AddComponent<HitCounter>();
    shots.push_back(s);
  }
  auto play = [&](int step) {
    for (Entity* m : monsters) {
      Vec2 p = m->transform().position().xy();
      // Keeps pulling the monsters 0.03 a step towards the middle, so contacts stay pressed
      // instead of coming to rest apart.
      m->transform().SetPosition2D(p - p.Normalized() * 0.03f);
    }
    for (size_t i = 0; i < shots.size(); ++i) {
      // The remainder wraps each shot back to the left edge: shot 0 starts at -8, reaches 0 at
      // step 40 and is at -8 again at step 80.
      float x = -8 + std::fmod(step * 0.2f + i, 16.0f);
      shots[i]->transform().SetPosition2D({x, -4 + 0.16f * i});
    }
    // Physics is stepped directly and not through a world frame, so the count covers this system
    // alone.
    physics.Step(0.02f);
  };
  // Let the pile form and the vectors grow to its size.
  for (int step = 0; step < 300; ++step) play(step);
  std::vector<Collider*> found;
  // Room is reserved before the counter starts, so growing the result list is not counted against
  // the query.
  found.reserve(1000);

  testing::AllocationCounter allocations;
  for (int step = 300; step < 400; ++step) {
    play(step);
    physics.OverlapCircle({0, 0}, 2, ~0u, found);
  }
  // Guards against an empty success: zero allocations would mean little if hardly anything
  // touched.
  EXPECT_GT(physics.touchingPairCount(), 300u);
  EXPECT_EQ(allocations.count(), 0);
}

}  // namespace
}  // namespace engine
