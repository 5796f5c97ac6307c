/*
 * Builds the rating question as a panel with a title, a body and a column of three buttons. Open
 * returns before the player has chosen; a button then destroys the tree from the dialog's root and
 * passes its own RateAnswer to answer, which must hold a callable. Nothing is remembered here, so
 * when to ask is the caller's decision.
 */
#include "shell/RateDialog.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace swarmbreak {
namespace {
// Lower than the purchase dialog's 950, so that one lies on top if both are open.
constexpr int kOverThePopups = 900;
constexpr engine::Color kDim{0, 0, 0, 0.6f};
constexpr engine::Color kPanel{0.16f, 0.18f, 0.27f, 1};
constexpr engine::Color kRate{0.98f, 0.72f, 0.16f, 1};
constexpr engine::Color kOther{0.33f, 0.37f, 0.5f, 1};

engine::Label* AddLabel(engine::World& world, engine::Entity* parent, const char* term, float fontSize) {
  engine::Label* label = world.CreateEntity("Text", parent)->AddComponent<engine::Label>();
  label->SetTerm(term);
  label->fontSize = fontSize;
  label->bold = true;
  return label;
}
}  // namespace

void RateDialog::Open(engine::World& world, std::function<void(engine::RateAnswer)> answer) {
  engine::Entity* dialog = world.CreateEntity("RateDialog");
  // Keeps the question, and with it the pending answer, alive if the scene changes meanwhile.
  dialog->SetSurvivesSceneLoad(true);
  engine::RectTransform::Of(*dialog);
  dialog->AddComponent<engine::Canvas>()->sortingOrder = kOverThePopups;
  // The dimmer takes every press, so nothing behind the dialog is tapped.
  engine::Entity* dim = world.CreateEntity("Dim", dialog);
  engine::RectTransform::Of(*dim).Stretch();
  dim->AddComponent<engine::Image>()->color = kDim;

  engine::Entity* panel = world.CreateEntity("Panel", dialog);
  engine::RectTransform& box = engine::RectTransform::Of(*panel);
  box.sizeDelta = {860, 760};
  panel->AddComponent<engine::Image>()->color = kPanel;

  engine::Label* title = AddLabel(world, panel, "Rate/TITLE", 64);
  // With centred anchors and pivots, the title spans 225 to 315 and the body below it 85 to 215,
  // in a panel that reaches 380 each way.
  engine::RectTransform::Of(title->entity()).anchoredPosition = {0, 270};
  engine::RectTransform::Of(title->entity()).sizeDelta = {780, 90};
  engine::Label* body = AddLabel(world, panel, "Rate/BODY", 40);
  body->bold = false;
  engine::RectTransform::Of(body->entity()).anchoredPosition = {0, 150};
  engine::RectTransform::Of(body->entity()).sizeDelta = {760, 130};

  // Steps of 140 between buttons 110 tall leave gaps of 30; the lowest ends at -325, inside the
  // panel's -380.
  AddButton(world, panel, "Rate/RATE_NOW", 10, engine::RateAnswer::Rate, dialog, answer);
  AddButton(world, panel, "Rate/LATER", -130, engine::RateAnswer::Later, dialog, answer);
  AddButton(world, panel, "Rate/NEVER", -270, engine::RateAnswer::Never, dialog, answer);
}

void RateDialog::AddButton(engine::World& world, engine::Entity* panel, const char* term, float y,
                           engine::RateAnswer given, engine::Entity* dialog,
                           const std::function<void(engine::RateAnswer)>& answer) {
  engine::Entity* button = world.CreateEntity(term, panel);
  engine::RectTransform& rect = engine::RectTransform::Of(*button);
  rect.anchoredPosition = {0, y};
  rect.sizeDelta = {560, 110};
  button->AddComponent<engine::Image>()->color = given == engine::RateAnswer::Rate ? kRate : kOther;
  engine::RectTransform::Of(AddLabel(world, button, term, 44)->entity()).Stretch();
  // Copies answer, since the reference passed in ends with Open, while world is only referenced
  // and must outlive the dialog.
  button->AddComponent<engine::Button>()->AddListener([&world, dialog, given, answer] {
    world.Destroy(dialog);
    answer(given);
  });
}

}  // namespace swarmbreak
