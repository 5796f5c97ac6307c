/*
 * Checks the camera's conversions between world, viewport and screen points, its fitted scale, and
 * which camera counts as the main one. A shared fixture puts one camera away from the origin, and
 * the tests change the render system's output size directly. No frame is drawn, so the conversions
 * and the scale have to follow the new size at once.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

class CameraView : public testing::TestWorld {
 protected:
  CameraView() {
    Entity* e = world.CreateEntity("Main Camera");
    // Off the origin on both axes, so a conversion that left out the camera's position would fail
    // in the centre case already.
    e->transform().SetPosition({10, -4, -10});
    camera = e->AddComponent<Camera>();
  }
  Camera* camera = nullptr;
};

struct ViewCase {
  const char* what;
  SDL_Point screen;
  Vec2 world;
  Vec2 viewport;
  Vec2 pixel;
};

TEST_F(CameraView, PointsConvertAtTheCentreTheEdgesAndInsideLetterboxes) {
  // The camera sits at (10, -4); the view is 7 x 14 units.
  const ViewCase cases[] = {
      {"centre", {450, 900}, {10, -4}, {0.5f, 0.5f}, {225, 450}},
      {"bottom left", {450, 900}, {6.5f, -11}, {0, 0}, {0, 900}},
      {"top right", {450, 900}, {13.5f, 3}, {1, 1}, {450, 0}},
      {"left edge band", {450, 900}, {6.5f + 0.07f * 7, -4}, {0.07f, 0.5f}, {0.07f * 450, 450}},
      {"wide window: bars left and right", {800, 900}, {6.5f, 3}, {0, 1}, {175, 0}},
      {"tall window: bars above and below", {450, 1200}, {13.5f, -11}, {1, 0}, {450, 1050}},
      {"outside the view", {450, 900}, {17, -4}, {1.5f, 0.5f}, {675, 450}},
  };
  // The 7 x 14 view spans x 6.5 to 13.5 and y -11 to 3. In an 800 x 900 window it fits as 450 x
  // 900, leaving bars of (800 - 450) / 2 = 175 pixels, which is where the view's left edge lands.
  for (const ViewCase& c : cases) {
    SCOPED_TRACE(c.what);
    world.System<RenderSystem>().SetOutputSize(c.screen);
    const Vec3 viewport = camera->WorldToViewportPoint(Vec3(c.world, 2));
    EXPECT_NEAR(viewport.x, c.viewport.x, 1e-5);
    EXPECT_NEAR(viewport.y, c.viewport.y, 1e-5);
    // Depth passes through unchanged: it stays the world z of 2, not the distance of 12 from the
    // camera at z -10.
    EXPECT_FLOAT_EQ(viewport.z, 2);
    const Vec3 pixel = camera->WorldToScreenPoint(Vec3(c.world));
    EXPECT_NEAR(pixel.x, c.pixel.x, 1e-3);
    EXPECT_NEAR(pixel.y, c.pixel.y, 1e-3);

    // The way back starts from the computed points, not the table's, so it tests that each pair of
    // conversions undoes itself, outside the view too.
    const Vec3 back = camera->ScreenToWorldPoint(pixel);
    EXPECT_NEAR(back.x, c.world.x, 1e-4);
    EXPECT_NEAR(back.y, c.world.y, 1e-4);
    const Vec3 fromViewport = camera->ViewportToWorldPoint(viewport);
    EXPECT_NEAR(fromViewport.x, c.world.x, 1e-4);
    EXPECT_NEAR(fromViewport.y, c.world.y, 1e-4);
  }
}

TEST_F(CameraView, ScaleIsTheFittedPixelsPerUnit) {
  auto& system = world.System<RenderSystem>();
  system.SetOutputSize({450, 900});
  EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 450 / 7.0f);
  // The width would allow 1000 / 7, about 143, but the height only 700 / 14 = 50, and the smaller
  // one wins.
  system.SetOutputSize({1000, 700});  // landscape: the height limits
  EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 50);
}

TEST_F(CameraView, MainIsTheFirstEnabledCamera) {
  EXPECT_EQ(Camera::main(), camera);
  Camera* second = world.CreateEntity("Second")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), camera);
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  // The first camera is still disabled here, so removing the second leaves no enabled camera, and
  // main() gives null.
  world.DestroyImmediate(&second->entity());
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
