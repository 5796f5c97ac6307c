/*
 * Checks that entities built from JSON templates get working render components. Each test adds a
 * template to the shared library, instantiates it in the scene's world and looks at the components
 * and the captured log. The first also draws a frame, which shows that the sprite, the text and
 * the line all reach the render system.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/TextRenderer.h"
#include "engine/templates/TemplateLibrary.h"
#include "tests/engine/render/RenderSystemFixture.h"

namespace engine {
namespace {

// The template library is shared by the whole process. The root that doesn't exist leaves only the
// templates a test adds itself, and clearing the library afterwards keeps them from later tests.
class RenderTemplates : public testing::RenderScene {
 protected:
  RenderTemplates() {
    RegisterRenderComponents();
    TemplateLibrary::Instance().SetRoot("/nonexistent-templates");
  }
  ~RenderTemplates() override { TemplateLibrary::Instance().Clear(); }
};

TEST_F(RenderTemplates, TemplatesNameSpritesLayersAndDrawingFields) {
  const char* bat = R"({
    "name": "Bat",
    "components": [{"type": "SpriteRenderer", "sprite": "blue", "sortingLayer": "Characters", "sortingOrder": 2,
                    "sortByHeight": true, "color": "#ff000080", "flipX": true, "size": [2, 1]}],
    "children": [
      {"name": "Number", "components": [{"type": "TextRenderer", "text": "12", "size": 0.5, "outlineWidth": 0.05,
                                          "sortingLayer": "UI"}]},
      {"name": "Beam", "components": [{"type": "LineRenderer", "positions": [[0, 0], [1, 2, 0]], "width": 0.2,
                                        "useWorldSpace": false}]}]
  })";
  // Must exist before the template is added, so that messages from parsing as well as from
  // instantiating are caught.
  LogCapture log;
  Entity* e = TemplateLibrary::Instance().Add("Monsters/Bat", Json::parse(bat))->Instantiate(world);
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
  auto* sprite = e->GetComponent<SpriteRenderer>();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->sprite.name, "blue");
  // Layer names are resolved through the sorting layers the scene's constructor loaded, so this
  // compares against the same table.
  EXPECT_EQ(sprite->sortingLayer, SortingLayers::Named("Characters"));
  EXPECT_EQ(sprite->sortingOrder, 2);
  EXPECT_TRUE(sprite->sortByHeight);
  EXPECT_TRUE(sprite->flipX);
  // The last two hex digits of the colour are the alpha: 80 is 128 of 255.
  EXPECT_NEAR(sprite->alpha(), 128 / 255.0f, 1e-6);
  EXPECT_EQ(sprite->size, Vec2(2, 1));
  auto* text = e->GetComponentInChildren<TextRenderer>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "12");
  EXPECT_EQ(text->sortingLayer, SortingLayers::Named("UI"));
  auto* line = e->GetComponentInChildren<LineRenderer>();
  ASSERT_NE(line, nullptr);
  // A point may be given with two numbers, and its z is then 0.
  EXPECT_EQ(line->positions, (std::vector<Vec3>{{0, 0, 0}, {1, 2, 0}}));
  Draw();
  EXPECT_EQ(system().stats().renderersDrawn, 3);
}

// Both faults are reported, each with template, component and field, so the first doesn't hide the
// second. Instantiating goes on regardless.
TEST_F(RenderTemplates, UnknownSpritesAndLayersAreReportedWithTheirField) {
  const char* bad = R"({"components": [{"type": "SpriteRenderer", "sprite": "dragon", "sortingLayer": "Clouds"}]})";
  LogCapture log;
  Entity* e = TemplateLibrary::Instance().Add("Monsters/Bad", Json::parse(bad))->Instantiate(world);
  EXPECT_TRUE(log.Contains("Monsters/Bad: SpriteRenderer.sprite: unknown sprite 'dragon'"));
  EXPECT_TRUE(log.Contains("Monsters/Bad: SpriteRenderer.sortingLayer: unknown sorting layer 'Clouds'"));
  ASSERT_NE(e->GetComponent<SpriteRenderer>(), nullptr);  // still drawn, as the placeholder
}

}  // namespace
}  // namespace engine
