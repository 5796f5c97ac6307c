#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/ContactRecorder.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

constexpr int kBodyLayer = 9, kSensorLayer = 11, kOtherLayer = 10;

// A body at the origin with its own circle, and a sensor circle on a child
// above it: physics keeps what it read of both from step to step, so every
// change between steps must reach it.
struct BodyWithSensor {
  explicit BodyWithSensor(World& world) : world(world) {
    body = world.CreateEntity("body");
    body->SetLayer(kBodyLayer);
    body->AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
    bodyCircle = body->AddComponent<CircleCollider2D>();
    bodyCircle->SetRadius(0.5f);
    sensor = world.CreateEntity("sensor", body);
    sensor->SetLayer(kSensorLayer);
    sensor->transform().SetLocalPosition({0, 5, 0});
    sensorCircle = sensor->AddComponent<CircleCollider2D>();
    sensorCircle->SetRadius(0.5f);
    sensorCircle->SetTrigger(true);
  }
  void Step() { world.Frame(0.02); }
  bool Meets(Vec2 point, int layer) const { return world.System<PhysicsWorld>().OverlapPoint(point, 1u << layer); }

  World& world;
  Entity* body;
  Entity* sensor;
  CircleCollider2D* bodyCircle;
  CircleCollider2D* sensorCircle;
};

class PhysicsColliderChange : public testing::TestWorld {
 protected:
  BodyWithSensor scene{world};
};

struct ChangeCase {
  std::string name;
  std::function<void(BodyWithSensor&)> change;
  int layer;       // of the changed collider, after the change
  Vec2 now;        // where it is met now, and was not before
  int layerBefore;
  Vec2 before;     // where it was met before, and is not now
};

TEST(PhysicsColliderChanges, AColliderChangedBetweenStepsIsMetWhereAndAsItNowIs) {
  const Vec2 nowhere{9, 9};
  const std::vector<ChangeCase> cases = {
      {"radius", [](auto& s) { s.bodyCircle->SetRadius(2); }, kBodyLayer, {1.5f, 0}, kBodyLayer, nowhere},
      {"offset", [](auto& s) { s.bodyCircle->SetOffset({3, 0}); }, kBodyLayer, {3, 0}, kBodyLayer, {0, 0}},
      {"layer", [](auto& s) { s.body->SetLayer(kOtherLayer); }, kOtherLayer, {0, 0}, kBodyLayer, {0, 0}},
      {"scale", [](auto& s) { s.body->transform().SetLocalScale({4, 4, 1}); }, kBodyLayer, {1.5f, 0}, kBodyLayer,
       nowhere},
      {"turned with an offset",
       [](auto& s) {
         s.bodyCircle->SetOffset({2, 0});
         s.body->transform().SetLocalRotation(90);
       },
       kBodyLayer, {0, 2}, kBodyLayer, {0, 0}},
      {"switched off and on again",
       [](auto& s) {
         s.bodyCircle->SetEnabled(false);
         s.bodyCircle->SetRadius(2);
         s.bodyCircle->SetEnabled(true);
       },
       kBodyLayer, {1.5f, 0}, kBodyLayer, nowhere},
      {"the sensor moved on its body", [](auto& s) { s.sensor->transform().SetLocalPosition({3, 0, 0}); },
       kSensorLayer, {3, 0}, kSensorLayer, {0, 5}},
      {"the body scaled under its sensor", [](auto& s) { s.body->transform().SetLocalScale({2, 2, 1}); },
       kSensorLayer, {0, 10.8f}, kSensorLayer, {0, 5}},
      {"the body turned under its sensor", [](auto& s) { s.body->transform().SetLocalRotation(90); }, kSensorLayer,
       {-5, 0}, kSensorLayer, {0, 5}},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    BodyWithSensor scene(world);
    scene.Step();
    scene.Step();
    ASSERT_FALSE(scene.Meets(c.now, c.layer));
    ASSERT_TRUE(c.before == nowhere || scene.Meets(c.before, c.layerBefore));
    c.change(scene);
    scene.Step();
    EXPECT_TRUE(scene.Meets(c.now, c.layer));
    EXPECT_FALSE(scene.Meets(c.before, c.layerBefore));
  }
}

// Whether a sensor's own entity hears of contacts is kept too: a part that
// takes contacts added later hears of them from the next step.
TEST_F(PhysicsColliderChange, ASensorHearsOfContactsOnceAPartThatTakesThemIsAdded) {
  Entity* shot = world.CreateEntity("shot");
  shot->transform().SetPosition2D({0, 5});
  shot->AddComponent<CircleCollider2D>()->SetTrigger(true);
  scene.Step();
  auto* seen = scene.sensor->AddComponent<testing::ContactRecorder>();
  scene.Step();
  EXPECT_EQ(seen->notices, std::vector<std::string>{"TriggerStay shot"});
}

// A solid circle made a trigger stops pushing: a dynamic body put back
// inside it stays where it was put.
TEST_F(PhysicsColliderChange, ACircleMadeATriggerNoLongerPushes) {
  Entity* monster = world.CreateEntity("monster");
  monster->transform().SetPosition2D({0.6f, 0});
  monster->AddComponent<Rigidbody2D>();
  monster->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
  scene.Step();
  EXPECT_GT(monster->transform().position().x, 0.9f);
  scene.bodyCircle->SetTrigger(true);
  monster->transform().SetPosition2D({0.6f, 0});
  scene.Step();
  EXPECT_EQ(monster->transform().position().x, 0.6f);
}

}  // namespace
}  // namespace engine
