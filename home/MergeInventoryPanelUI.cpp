/*
 * Builds the merge screen's item list and fills cells as the scroll list asks for them. Awake sets
 * the binding callback, Init stores the screen's two callbacks and loads, and Reload gathers the
 * items into `data`, which BindCell reads by index. A sort change reloads the list, while
 * RefreshMarks only redraws the marks of the cells already there.
 */
#include "home/MergeInventoryPanelUI.h"

#include "engine/core/Entity.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "home/ClickSound.h"
#include "home/InventoryUI_v2.h"
#include "progression/GameData.h"

namespace swarmbreak {

void MergeInventoryPanelUI::Fields(engine::FieldList<MergeInventoryPanelUI>& f) {
  f.Field("scrollList", &MergeInventoryPanelUI::scrollList).Field("btnSort", &MergeInventoryPanelUI::btnSort);
  f.Field("tmpSort", &MergeInventoryPanelUI::tmpSort).Field("goNotiEmpty", &MergeInventoryPanelUI::goNotiEmpty);
}

void MergeInventoryPanelUI::Awake() {
  if (btnSort) btnSort->AddListener([this] { OnClickSort(); });
  if (scrollList) scrollList->onBindCell = [this](engine::Entity& cell, int index) { BindCell(cell, index); };
}

void MergeInventoryPanelUI::Init(ItemInventory::Callback onClickItem, MarkOf markOf) {
  OnClickItem = std::move(onClickItem);
  markOf_ = std::move(markOf);
  sortType = SortInventoryType::RARITY;
  Reload();
}

void MergeInventoryPanelUI::Reload() {
  data.clear();
  GameData* game = GameData::Instance();
  if (game && game->playerData) {
    const PlayerSaveData& save = game->playerData->saveData;
    // Copies shared pointers, so `data` shares the items with the profile but can grow without
    // changing the profile's own list.
    data = save.ListEquipped;
    const auto bag = InventoryUI_v2::SortedBag(sortType, save.ListAcquired);
    data.insert(data.end(), bag.begin(), bag.end());
  }
  if (goNotiEmpty) goNotiEmpty->SetActive(data.empty());
  if (tmpSort) tmpSort->SetText(engine::Localization::Text(InventoryUI_v2::SortTerm(sortType)));
  // Rounds up to whole rows, so the last row is padded with empty cells: 7 items give (7 + 4) / 5
  // = 2 rows and 10 cells, and no items give no cells.
  const int rows = (static_cast<int>(data.size()) + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
  if (scrollList) scrollList->SetCount(rows * numberOfCellsPerRow);
}

void MergeInventoryPanelUI::RefreshMarks() {
  if (!scrollList) return;
  for (const auto& cell : scrollList->cells())
    if (auto* item = cell.entity->GetComponent<ItemMergeUI>(); item && item->userEquipment && markOf_)
      item->ShowMachineMark(markOf_(*item->userEquipment));
}

// Level, then type, then rarity, and round again.
void MergeInventoryPanelUI::OnClickSort() {
  PlayClickSound();
  const int next = static_cast<int>(sortType) + 1;
  sortType = static_cast<SortInventoryType>(next > InventoryUI_v2::maxSort ? InventoryUI_v2::minSort : next);
  Reload();
}

ItemMergeUI* MergeInventoryPanelUI::FindCell(const std::string& cellId) const {
  auto found = dictEquipment.find(cellId);
  return found == dictEquipment.end() ? nullptr : found->second;
}

void MergeInventoryPanelUI::BindCell(engine::Entity& cell, int index) {
  auto* item = cell.GetComponent<ItemMergeUI>();
  if (!item) return;
  dictEquipment[item->id] = item;
  // Indexes from data.size() up are the padding of the last row and get null in place of an item.
  item->Init(index < static_cast<int>(data.size()) ? data[index] : nullptr, OnClickItem);
  // A cell can be bound while the machine already holds items, so its mark is worked out here too
  // and not just in RefreshMarks.
  if (item->userEquipment && markOf_) item->ShowMachineMark(markOf_(*item->userEquipment));
}

}  // namespace swarmbreak
