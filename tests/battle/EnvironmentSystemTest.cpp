#include "battle/EnvironmentSystem.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "tests/battle/HeroFixture.h"

namespace swarmbreak {
namespace {

class EnvironmentSystemTest : public testing::HeroWorld {};

TEST_F(EnvironmentSystemTest, TheBackgroundShowsTheChaptersPictureStretchedBehindTheArena) {
  GameDynamicData::SelectChapterLevel = 3;
  const engine::Template* background = engine::TemplateLibrary::Instance().Load("Map/Background");
  ASSERT_NE(background, nullptr);
  engine::Entity* e = background->Instantiate(world);
  Frames(1);
  const auto* renderer = e->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(renderer->sprite.name, "bg_ice");
  EXPECT_EQ(renderer->size, engine::Vec2(550, 550));
}

}  // namespace
}  // namespace swarmbreak
