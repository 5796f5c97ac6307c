/*
 * Moves a hero with the stick and checks that the camera sits exactly on it in each frame, keeping
 * its own z.
 */
#include "battle/CameraFollower.h"

#include <gtest/gtest.h>

#include "tests/battle/HeroFixture.h"

namespace swarmbreak {
namespace {

using engine::Vec3;

class CameraFollowerTest : public testing::HeroWorld {};

TEST_F(CameraFollowerTest, TheCameraFindsTheHeroThenStaysExactlyOnItKeepingItsDepth) {
  engine::Entity* camera = world.CreateEntity("Main Camera");
  camera->transform().SetPosition({0, 0, -10});
  auto* follower = camera->AddComponent<CameraFollower>();
  MainCharacter& h = MakeHero({1.25f, -3.5f, 0});  // the first frame only finds the hero
  EXPECT_EQ(follower->mainCharacter, &h);
  EXPECT_EQ(camera->transform().position(), Vec3(0, 0, -10));

  HoldStick({40, -40});
  for (int frame = 0; frame < 30; ++frame) {
    Frames(1);
    const Vec3 hero = h.transform().position();
    // The comparison has no tolerance: smoothing, or following the hero's position of the frame
    // before, would fail here.
    ASSERT_EQ(camera->transform().position(), Vec3(hero.x, hero.y, -10)) << "frame " << frame;
  }
  // Without this check, a hero that never moved would pass the loop as well.
  EXPECT_NE(h.transform().position(), Vec3(1.25f, -3.5f, 0));
}

}  // namespace
}  // namespace swarmbreak
