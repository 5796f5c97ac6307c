/*
 * Checks that the camera template brings a background showing the selected chapter's picture at
 * the size set by EnvironmentSystem.
 */
#include "battle/EnvironmentSystem.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "tests/battle/HeroFixture.h"

namespace swarmbreak {
namespace {

class EnvironmentSystemTest : public testing::HeroWorld {};

TEST_F(EnvironmentSystemTest, TheBackgroundShowsTheChaptersPictureBehindTheArenaWhereverTheCameraGoes) {
  // Chapter 3 is the one whose picture is bg_ice.
  GameDynamicData::SelectChapterLevel = 3;
  const engine::Template* camera = engine::TemplateLibrary::Instance().Load("Map/Camera");
  ASSERT_NE(camera, nullptr);
  engine::Entity* e = camera->Instantiate(world);
  Frames(1);
  // The background is looked up as a child of the camera, and being a child is what makes it
  // follow the camera.
  engine::Transform* background = e->transform().Find("Background");
  ASSERT_NE(background, nullptr);
  const auto* renderer = background->entity().GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(renderer->sprite.name, "bg_ice");
  EXPECT_EQ(renderer->size, EnvironmentSystem::BackgroundSize);
}

}  // namespace
}  // namespace swarmbreak
