/*
 * Builds a whole settings screen from JSON templates and checks that the parts work together as
 * they do when made in code. The fixture registers the component types, adds both templates to the
 * shared library, instantiates the screen and runs a frame to lay it out. The test then looks
 * entities up by path and checks layout, a button tap, the slider's references and the list's
 * cells. Paths start below the root entity, so they begin with "Safe" and not with "Settings".
 */
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiScreen.h"

namespace engine {
namespace {

using testing::ExpectRect;

// A settings screen as a designer would author it: canvas, safe area, a
// panel of stacked buttons, a volume slider and a list of item cells.
const char* kScreen = R"({
  "name": "Settings",
  "components": [{"type": "RectTransform"}, {"type": "Canvas", "referenceResolution": [1080, 1920]}],
  "children": [{
    "name": "Safe",
    "components": [{"type": "RectTransform"}, {"type": "SafeArea"}],
    "children": [
      {"name": "Panel",
       "components": [
         {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
          "anchoredPosition": [0, -100], "sizeDelta": [800, 500]},
         {"type": "Image", "color": "#20304080"},
         {"type": "VerticalLayoutGroup", "spacing": 20, "childAlignment": "UpperCenter",
          "padding": {"top": 40}}],
       "children": [
         {"name": "Play",
          "components": [{"type": "RectTransform", "sizeDelta": [600, 160]},
                         {"type": "Image", "color": "#3cb371"}, {"type": "Button"}],
          "children": [{"name": "Text", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "Label", "text": "<b>PLAY</b>", "fontSize": 64, "alignment": "MiddleCenter"}]}]},
         {"name": "Shop",
          "components": [{"type": "RectTransform", "sizeDelta": [600, 160]},
                         {"type": "Image"}, {"type": "Button", "interactable": false}]}]},
      {"name": "Volume",
       "components": [
         {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [800, 60]},
         {"type": "Image"}, {"type": "Slider", "handle": "Safe/Volume/Handle", "fill": "Safe/Volume/Fill", "value": 0.3}],
       "children": [
         {"name": "Fill", "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
           {"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal", "fillOrigin": "Left"}]},
         {"name": "Handle", "components": [{"type": "RectTransform", "sizeDelta": [60, 40]}, {"type": "Image"}]}]},
      {"name": "Bag",
       "components": [
         {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
          "sizeDelta": [0, 420]},
         {"type": "Image", "color": "#00000000"},
         {"type": "ScrollList", "columns": 5, "cellSize": [216, 210], "cellTemplate": "Ui/ItemCell"}]}]
  }]
})";

// Has no size of its own, since the list gives each cell its cellSize. The list finds this
// template by the name "Ui/ItemCell", which must match the name it is added under.
const char* kCell = R"({
  "name": "ItemCell",
  "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "white_square"}, {"type": "Button"}]
})";

class UiAuthoredScreen : public testing::UiScreen {
 protected:
  UiAuthoredScreen() : UiScreen({1080, 1920}) {
    // Must come before the screen is instantiated, as the JSON refers to components by type name.
    RegisterUiComponents();
    TemplateLibrary& library = TemplateLibrary::Instance();
    // The library is one shared instance, so it is emptied before and after each test to keep
    // templates from carrying over.
    library.Clear();
    library.Add("Ui/ItemCell", nlohmann::json::parse(kCell));
    const Template* screen = library.Add("Ui/Settings", nlohmann::json::parse(kScreen));
    root = screen->Instantiate(world);
    // Layout groups and the list do their placing in a frame; without this one the rectangles
    // checked below would not be settled.
    Frames(1);
  }
  ~UiAuthoredScreen() override { TemplateLibrary::Instance().Clear(); }
  template <class T>
  T* Find(const char* path) {
    // Null comes back both for a path that leads nowhere and for an entity without a T.
    Transform* t = root->transform().Find(path);
    return t ? t->entity().GetComponent<T>() : nullptr;
  }

  // As a member it exists before the constructor body runs, so it catches what is logged while the
  // templates are loaded and built.
  LogCapture log;
  Entity* root = nullptr;
};

TEST_F(UiAuthoredScreen, BuildsAWorkingScreenFromOneTemplate) {
  // Any logged line fails the test, so a complaint about the templates is shown with its own text.
  for (const std::string& line : log.Lines()) ADD_FAILURE() << line;
  Button* play = Find<Button>("Safe/Panel/Play");
  Button* shop = Find<Button>("Safe/Panel/Shop");
  ASSERT_TRUE(play && shop);
  EXPECT_FALSE(shop->interactable);
  // The label keeps its text as authored, marks included.
  EXPECT_EQ(Find<Label>("Safe/Panel/Play/Text")->text, "<b>PLAY</b>");

  // Stacked from the panel's top (y 1820) below a 40 padding, 20 apart.
  ExpectRect(play->rectTransform()->canvasRect(), {240, 1620, 600, 160});
  // Play's top is 1820 - 40 = 1780 and its bottom 1620; Shop's top is 20 lower at 1600, which puts
  // its bottom at 1440.
  ExpectRect(shop->rectTransform()->canvasRect(), {240, 1440, 600, 160});

  int plays = 0;
  play->AddListener([&] { ++plays; });
  // Screen y grows down, so canvas y 1700, the middle of Play (1620..1780), is flipped.
  Tap({540, 1920 - 1700});
  EXPECT_EQ(plays, 1);

  Slider* volume = Find<Slider>("Safe/Volume");
  ASSERT_NE(volume, nullptr);
  EXPECT_FLOAT_EQ(volume->value(), 0.3f);
  // The handle is named in JSON by its path from the template's root, and must resolve to the very
  // component that Find returns.
  EXPECT_EQ(volume->handle, Find<RectTransform>("Safe/Volume/Handle"));
  // The authored value has reached the fill image although nothing called SetValue.
  EXPECT_FLOAT_EQ(Find<Image>("Safe/Volume/Fill")->fillAmount, 0.3f);

  ScrollList* bag = Find<ScrollList>("Safe/Bag");
  ASSERT_NE(bag, nullptr);
  bag->SetCount(12);
  Frames(1);
  // The window is 420 high and a row 210, so 10 of the 12 entries get a cell.
  EXPECT_EQ(bag->cells().size(), 10u) << "two rows of five in view";
  EXPECT_EQ(bag->cells().front().entity->GetComponent<Image>()->sprite, "white_square");
}

}  // namespace
}  // namespace engine
