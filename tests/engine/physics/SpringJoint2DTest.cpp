/*
 * Checks a spring joint between a free body and a kinematic anchor, first while the anchor moves
 * and then stands still, and again when the anchor is destroyed. The anchor is moved by setting
 * its transform before each frame, so the spring has to follow positions and not a velocity set on
 * the body.
 */
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

class PhysicsSpring : public testing::TestWorld {};

TEST_F(PhysicsSpring, TheDroneTrailsItsAnchorAndSettlesBehindIt) {
  Entity* follow = world.CreateEntity("follow");
  auto* anchor = follow->AddComponent<Rigidbody2D>();
  anchor->bodyType = BodyType::Kinematic;
  Entity* drone = world.CreateEntity("drone");
  drone->transform().SetPosition2D({0, -1});
  drone->AddComponent<Rigidbody2D>()->drag = 1;
  auto* spring = drone->AddComponent<SpringJoint2D>();
  spring->connectedBody = anchor;
  spring->distance = 1.5f;
  spring->frequency = 2;
  spring->dampingRatio = 1;

  // The hero walks right for three seconds, moved by hand like the game does.
  for (int i = 0; i < 150; ++i) {
    // A step of 0.04 every 0.02 seconds is 2 units a second, ending at x = 149 * 0.04 = 5.96.
    follow->transform().SetPosition2D({i * 0.04f, 0});
    world.Frame(0.02);
  }
  Vec2 heroAt = follow->transform().position().xy();
  Vec2 droneAt = drone->transform().position().xy();
  EXPECT_LT(droneAt.x, heroAt.x - 0.5f);  // behind, not ahead

  Advance(4.0);  // the hero stands still
  droneAt = drone->transform().position().xy();
  EXPECT_NEAR(Vec2::Distance(droneAt, heroAt), 1.5f, 0.05f);
  // The distance alone would also allow a place above, below or ahead; this holds the drone to the
  // side it trailed on.
  EXPECT_LT(droneAt.x, heroAt.x - 1.0f);
  EXPECT_LT(drone->GetComponent<Rigidbody2D>()->velocity.Magnitude(), 0.05f);
}

TEST_F(PhysicsSpring, AnAnchorThatIsDestroyedLeavesTheDroneWhereItIs) {
  Entity* follow = world.CreateEntity("follow");
  auto* anchor = follow->AddComponent<Rigidbody2D>();
  anchor->bodyType = BodyType::Kinematic;
  Entity* drone = world.CreateEntity("drone");
  drone->transform().SetPosition2D({0, -3});
  drone->AddComponent<Rigidbody2D>()->drag = 5;
  auto* spring = drone->AddComponent<SpringJoint2D>();
  spring->connectedBody = anchor;
  // One frame runs with the anchor present, so the joint has been in use before its other end goes
  // away.
  world.Frame(0.02);
  world.Destroy(follow);
  // The reference must read as null straight after the destroy, before another frame could use it.
  EXPECT_EQ(spring->connectedBody, nullptr);
  // With no anchor left to pull, the drag of 5 has two seconds to take away any speed the spring
  // gave.
  Advance(2.0);
  EXPECT_LT(drone->GetComponent<Rigidbody2D>()->velocity.Magnitude(), 0.01f);
}

}  // namespace
}  // namespace engine
