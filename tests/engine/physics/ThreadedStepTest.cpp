#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/JobSystem.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/ContactRecorder.h"

namespace engine {
namespace {

// Walks at the middle by setting its position, as monsters do.
class ThreadedStepChaser : public Component {
 public:
  void FixedUpdate() override {
    const Vec2 p = transform().position().xy();
    transform().SetPosition2D(p - p.Normalized() * (2.0f * Time::fixedDeltaTime()));
  }
};

// A crowd large enough that every pass of the step is shared out: monsters
// with their circle on or off their body, walls, and shots that listen for
// the monsters they cross, and monsters that leave part way. Everything a
// step leaves behind is written down.
struct ThreadedStepRun {
  std::vector<uint32_t> positionBits;
  std::vector<std::string> notices;
  std::vector<size_t> touchingPairs;
};

ThreadedStepRun PlayCrowd(int workers) {
  Layers::Load(SWARMBREAK_CONTENT_DIR "/physics/layers.json");
  Random::Seed(99);
  JobSystem jobs(workers);
  ThreadedStepRun run;
  {
    World world;
    world.System<PhysicsWorld>().UseJobs(&jobs);
    std::vector<Entity*> monsters;
    for (int i = 0; i < 5000; ++i) {
      Entity* e = world.CreateEntity("monster");
      e->SetLayer(Layers::NameToLayer("Enemy"));
      const float angle = Random::Value() * 360.0f, r = 20.0f * std::sqrt(Random::Value());
      e->transform().SetPosition2D(Vec2::FromAngle(angle) * r);
      e->AddComponent<Rigidbody2D>();
      auto* circle = e->AddComponent<CircleCollider2D>();
      circle->SetRadius(0.25f);
      if (i % 3 == 0) circle->SetOffset({0.05f, -0.1f});
      e->AddComponent<ThreadedStepChaser>();
      monsters.push_back(e);
    }
    for (int i = 0; i < 8; ++i) {
      Entity* wall = world.CreateEntity("wall");
      wall->SetLayer(Layers::NameToLayer("Wall"));
      wall->transform().SetPosition2D(Vec2::FromAngle(i * 45.0f) * 6.0f);
      wall->AddComponent<BoxCollider2D>()->SetSize({1.5f, 0.5f});
    }
    std::vector<testing::ContactRecorder*> ears;
    for (int i = 0; i < 40; ++i) {
      Entity* shot = world.CreateEntity("shot " + std::to_string(i));
      shot->SetLayer(Layers::NameToLayer("PlayerBullet"));
      shot->transform().SetPosition2D({-20.0f + i, 0.0f});
      auto* c = shot->AddComponent<CircleCollider2D>();
      c->SetRadius(0.1f);
      c->SetTrigger(true);
      ears.push_back(shot->AddComponent<testing::ContactRecorder>());
    }
    for (int frame = 0; frame < 60; ++frame) {
      // Monsters leave the crowd part way, as the slain do: the colliders
      // placed after them close up over their empty slots.
      if (frame == 20)
        for (size_t i = 0; i < monsters.size(); i += 5) monsters[i]->SetActive(false);
      world.Frame(0.02);
      run.touchingPairs.push_back(world.System<PhysicsWorld>().touchingPairCount());
    }
    for (Entity* e : monsters) {
      const Vec2 p = e->transform().position().xy();
      run.positionBits.push_back(std::bit_cast<uint32_t>(p.x));
      run.positionBits.push_back(std::bit_cast<uint32_t>(p.y));
    }
    for (const auto* ear : ears) run.notices.insert(run.notices.end(), ear->notices.begin(), ear->notices.end());
  }
  Layers::Reset();
  return run;
}

TEST(ThreadedStepTest, ACrowdEndsTheSameToTheBitOnOneThreadOrFour) {
  const ThreadedStepRun alone = PlayCrowd(0);
  const ThreadedStepRun shared = PlayCrowd(3);
  // The crowd packed in and the shots met monsters, or nothing was compared.
  ASSERT_GT(alone.touchingPairs.back(), 5000u);
  ASSERT_FALSE(alone.notices.empty());
  EXPECT_EQ(shared.touchingPairs, alone.touchingPairs);
  EXPECT_EQ(shared.notices, alone.notices);
  EXPECT_TRUE(shared.positionBits == alone.positionBits) << "positions differ";
}

}  // namespace
}  // namespace engine
