/*
 * Builds the confirmation from scratch on a canvas of its own. Open returns at once; the result
 * comes later, when a button destroys the dialog and calls answer with true for buying or false
 * for cancelling. No state is kept between calls, so each Open builds a separate dialog. The
 * answer must hold a callable, as the buttons call it unchecked.
 */
#include "shell/PurchaseDialog.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace swarmbreak {
namespace {
constexpr int kPurchaseOverEveryPopup = 950;
constexpr engine::Color kPurchaseDim{0, 0, 0, 0.65f};
constexpr engine::Color kPurchaseEdge{0.11f, 0.11f, 0.18f, 1};
constexpr engine::Color kPurchaseSheet{0.94f, 0.95f, 0.97f, 1};
constexpr engine::Color kPurchaseInk{0.11f, 0.11f, 0.18f, 1};
constexpr engine::Color kPurchaseBuy{0.24f, 0.7f, 0.44f, 1};
constexpr engine::Color kPurchaseCancel{0.45f, 0.5f, 0.6f, 1};

// Leaves the text itself to the caller, because some labels take a term and others a ready string.
engine::Label* AddPurchaseText(engine::World& world, engine::Entity* parent, const char* name, float fontSize,
                               engine::Vec2 position, engine::Vec2 size) {
  engine::Entity* entity = world.CreateEntity(name, parent);
  engine::RectTransform& rect = engine::RectTransform::Of(*entity);
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  engine::Label* label = entity->AddComponent<engine::Label>();
  label->fontSize = fontSize;
  label->bold = true;
  label->color = kPurchaseInk;
  return label;
}
}  // namespace

void PurchaseDialog::Open(engine::World& world, const std::string& title, const std::string& price,
                          std::function<void(bool confirmed)> answer) {
  engine::Entity* dialog = world.CreateEntity("PurchaseDialog");
  // A scene change while the player decides must not remove the dialog, or the answer would not
  // come.
  dialog->SetSurvivesSceneLoad(true);
  engine::RectTransform::Of(*dialog);
  dialog->AddComponent<engine::Canvas>()->sortingOrder = kPurchaseOverEveryPopup;
  engine::Entity* dim = world.CreateEntity("Dim", dialog);
  engine::RectTransform::Of(*dim).Stretch();
  dim->AddComponent<engine::Image>()->color = kPurchaseDim;

  // A sheet rising from the bottom of the screen, as the stores show theirs.
  engine::Entity* edge = world.CreateEntity("Edge", dialog);
  engine::RectTransform& edgeRect = engine::RectTransform::Of(*edge);
  // Anchored along the whole bottom edge with the pivot at its own bottom, so a width delta of 0
  // fills the screen's width and 720 is the height.
  edgeRect.anchorMin = {0, 0};
  edgeRect.anchorMax = {1, 0};
  edgeRect.pivot = {0.5f, 0};
  edgeRect.sizeDelta = {0, 720};
  edge->AddComponent<engine::Image>()->color = kPurchaseEdge;
  engine::Entity* sheet = world.CreateEntity("Sheet", edge);
  engine::RectTransform& sheetRect = engine::RectTransform::Of(*sheet);
  sheetRect.Stretch();
  // With a centred pivot, the sheet is 12 shorter than the edge (708 against 720) and sits 6
  // lower: the bottoms meet and a strip of 12 shows along the top.
  sheetRect.anchoredPosition = {0, -6};
  sheetRect.sizeDelta = {0, -12};
  sheet->AddComponent<engine::Image>()->color = kPurchaseSheet;

  AddPurchaseText(world, sheet, "Heading", 44, {0, 250}, {900, 70})->SetTerm("Purchase/TITLE");
  // The title and price are shown as given, so the caller passes them already translated and
  // formatted.
  AddPurchaseText(world, sheet, "Product", 60, {0, 140}, {960, 100})->SetText(title);
  AddPurchaseText(world, sheet, "Price", 72, {0, 20}, {900, 110})->SetText(price);
  // Centres 460 apart and widths of 400 leave a gap of 60 between the buttons.
  AddButton(world, sheet, "Purchase/CANCEL", -230, false, dialog, answer);
  AddButton(world, sheet, "Purchase/BUY", 230, true, dialog, answer);
}

void PurchaseDialog::AddButton(engine::World& world, engine::Entity* panel, const char* term, float x, bool confirms,
                               engine::Entity* dialog, const std::function<void(bool)>& answer) {
  engine::Entity* button = world.CreateEntity(term, panel);
  engine::RectTransform& rect = engine::RectTransform::Of(*button);
  rect.anchoredPosition = {x, -170};
  rect.sizeDelta = {400, 130};
  button->AddComponent<engine::Image>()->color = confirms ? kPurchaseBuy : kPurchaseCancel;
  engine::Label* caption = AddPurchaseText(world, button, "Caption", 48, {0, 0}, {0, 0});
  engine::RectTransform::Of(caption->entity()).Stretch();
  caption->color = engine::Color::White();
  caption->SetTerm(term);
  // The listener outlives Open, so it holds its own copy of answer; world is held by reference and
  // must outlive the dialog.
  button->AddComponent<engine::Button>()->AddListener([&world, dialog, confirms, answer] {
    world.Destroy(dialog);
    answer(confirms);
  });
}

}  // namespace swarmbreak
