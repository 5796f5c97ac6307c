/*
 * Builds one cell per entry of GameDynamicData::groupRewardPopupEquipData each time the popup
 * opens, so that list must be filled before Open runs. The cells made are tracked in cells_, and
 * both a new opening and the close button clear them through DestroyCells.
 */
#include "home/GroupItemRewardPopup.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/ClickSound.h"
#include "progression/GameDynamicData.h"
#include "shell/IManagerUI.h"

namespace swarmbreak {
namespace {

template <class T>
T* CellPart(engine::Entity& cell, std::string_view path) {
  // Yields null when the path is missing, and the callers test for it, so a template may lack a
  // part and the rest of the cell is still filled.
  engine::Transform* part = cell.transform().Find(path);
  return part ? part->entity().GetComponent<T>() : nullptr;
}

}  // namespace

void GroupItemRewardPopup::Fields(engine::FieldList<GroupItemRewardPopup>& f) {
  f.Include<PopupUI>();
  f.Field("content", &GroupItemRewardPopup::content).Field("btnClose", &GroupItemRewardPopup::btnClose);
}

void GroupItemRewardPopup::Awake() {
  if (btnClose)
    btnClose->AddListener([this] {
      PlayClickSound();
      DestroyCells();
      if (manager) manager->Open(PopupType::CAMPAIGN, false);
    });
}

void GroupItemRewardPopup::Open() {
  PopupUI::Open();
  // Drops cells left from an opening that did not end with the close button; they would otherwise
  // show beside the new ones.
  DestroyCells();
  const engine::Template* cell = engine::TemplateLibrary::Instance().Load(kCellTemplate);
  if (!cell || !content) return;
  for (const auto& entry : GameDynamicData::groupRewardPopupEquipData) {
    engine::Entity* made = cell->Instantiate(world(), content);
    if (!made) continue;
    if (auto* frame = CellPart<engine::Image>(*made, "Frame")) frame->sprite = entry.frame;
    if (auto* icon = CellPart<engine::Image>(*made, "Icon")) icon->sprite = entry.icon;
    if (auto* text = CellPart<engine::Label>(*made, "Count")) text->SetText(entry.text);
    cells_.push_back(made);
  }
}

void GroupItemRewardPopup::DestroyCells() {
  for (engine::Entity* cell : cells_) {
    // Hidden first, so the cell is out of view whenever Destroy takes effect.
    cell->SetActive(false);
    world().Destroy(cell);
  }
  cells_.clear();
}

}  // namespace swarmbreak
