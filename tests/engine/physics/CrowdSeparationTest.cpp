#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

constexpr float kRadius = 0.25f;

// Walks straight at a point by setting its position, as monsters do.
class Chaser : public Component {
 public:
  Vec2 goal;
  float speed = 2;
  void FixedUpdate() override {
    Vec2 p = transform().position().xy();
    transform().SetPosition2D(p + (goal - p).Normalized() * (speed * Time::fixedDeltaTime()));
  }
};

class PhysicsCrowd : public testing::TestWorld {
 protected:
  std::vector<Entity*> Spawn(int count, float ring, Vec2 colliderOffset = {}) {
    std::vector<Entity*> out;
    for (int i = 0; i < count; ++i) {
      Entity* e = world.CreateEntity("monster");
      float angle = Random::Value() * 360.0f, r = ring * std::sqrt(Random::Value());
      e->transform().SetPosition2D(Vec2::FromAngle(angle) * r);
      e->AddComponent<Rigidbody2D>();
      auto* circle = e->AddComponent<CircleCollider2D>();
      circle->SetRadius(kRadius);
      circle->SetOffset(colliderOffset);
      e->AddComponent<Chaser>();
      out.push_back(e);
    }
    return out;
  }
  static float WorstOverlap(const std::vector<Entity*>& crowd) {
    float worst = 0;
    for (size_t i = 0; i < crowd.size(); ++i)
      for (size_t j = i + 1; j < crowd.size(); ++j) {
        float d = Vec2::Distance(crowd[i]->transform().position().xy(), crowd[j]->transform().position().xy());
        worst = std::max(worst, 2 * kRadius - d);
      }
    return worst;
  }
};

TEST_F(PhysicsCrowd, TwoHundredMonstersChasingOnePointDoNotPileUp) {
  auto crowd = Spawn(200, 10);
  Advance(8.0);  // long enough for all to arrive and press in
  // The middle of the pile carries the press of every ring around it.
  EXPECT_LT(WorstOverlap(crowd), 0.25f * kRadius);
  // Settled, not shivering: a further second barely moves the pile's middle.
  Vec2 before = crowd[0]->transform().position().xy();
  Advance(1.0);
  EXPECT_LT(WorstOverlap(crowd), 0.25f * kRadius);
  EXPECT_LT(Vec2::Distance(before, crowd[0]->transform().position().xy()), 1.0f);
}

TEST_F(PhysicsCrowd, TheSameStartGivesTheSamePositions) {
  auto play = [](World& w, std::vector<Entity*>& crowd) {
    for (int i = 0; i < 120; ++i) w.Frame(0.02);
    std::vector<Vec2> out;
    for (Entity* e : crowd) out.push_back(e->transform().position().xy());
    return out;
  };
  Random::Seed(7);
  auto first = Spawn(150, 6);
  auto a = play(world, first);
  for (Entity* e : first) world.Destroy(e);
  Random::Seed(7);
  auto second = Spawn(150, 6);
  auto b = play(world, second);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << i;
}

// Monsters whose circles sit at their middle, off their feet, pressing on a
// post with no body of its own: kept apart and out of the post as centred
// circles are.
TEST_F(PhysicsCrowd, CirclesOffTheirBodiesAreKeptApart) {
  const Vec2 offset{0.1f, 0.4f};
  auto crowd = Spawn(120, 4, offset);
  Entity* post = world.CreateEntity("post");
  auto* postCircle = post->AddComponent<CircleCollider2D>();
  postCircle->SetRadius(0.5f);
  postCircle->SetOffset(offset);
  Advance(4.0);
  // The circles share one offset, so the bodies lie as far apart as they do;
  // the post does not give way, so the ring on it carries the whole press.
  EXPECT_LT(WorstOverlap(crowd), 0.4f * kRadius);
  for (Entity* e : crowd) EXPECT_GT(e->transform().position().xy().Magnitude(), 0.5f + kRadius - 0.05f);
}

TEST_F(PhysicsCrowd, WallsAndKinematicBodiesPushMonstersButDoNotGiveWay) {
  Entity* wall = world.CreateEntity("wall");
  wall->AddComponent<Rigidbody2D>()->bodyType = BodyType::Static;
  wall->AddComponent<BoxCollider2D>()->SetSize({1, 10});
  Entity* pusher = world.CreateEntity("boss");
  pusher->transform().SetPosition2D({-3, 0});
  auto* pusherBody = pusher->AddComponent<Rigidbody2D>();
  pusherBody->bodyType = BodyType::Kinematic;
  pusherBody->velocity = {1, 0};
  pusher->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
  Entity* monster = world.CreateEntity("monster");
  monster->transform().SetPosition2D({-2, 0});
  monster->AddComponent<Rigidbody2D>();
  monster->AddComponent<CircleCollider2D>()->SetRadius(kRadius);

  Advance(1.0);
  // The boss has walked the monster to the wall, which holds it.
  EXPECT_NEAR(pusher->transform().position().x, -2, 0.05f);
  EXPECT_EQ(wall->transform().position().xy(), (Vec2{0, 0}));
  float x = monster->transform().position().x;
  EXPECT_LT(x, -0.5f - kRadius + 0.02f);
  EXPECT_GT(x, -1.5f - kRadius - 0.02f);
}

}  // namespace
}  // namespace engine
