/*
 * Extends the item cell with the marks used for merging. ItemInventory::Init calls the two load
 * overrides, and each runs the base version first and then sets the extra parts. Clicks go to the
 * list's callback instead of opening a popup.
 */
#include "home/ItemMergeUI.h"

#include "engine/core/Entity.h"
#include "home/ClickSound.h"
#include "progression/GameData.h"
#include "progression/ItemHelper.h"

namespace swarmbreak {
namespace {
void ShowMergeCellPart(engine::Entity* part, bool shown) {
  if (part) part->SetActive(shown);
}
}  // namespace

void ItemMergeUI::Fields(engine::FieldList<ItemMergeUI>& f) {
  f.Include<ItemInventory>();
  f.Field("goAlert", &ItemMergeUI::goAlert).Field("goEquipped", &ItemMergeUI::goEquipped);
  f.Field("goSelected", &ItemMergeUI::goSelected).Field("goFits", &ItemMergeUI::goFits);
  f.Field("goUnfit", &ItemMergeUI::goUnfit);
}

void ItemMergeUI::LoadEmptyUI() {
  ItemInventory::LoadEmptyUI();
  CanMerge = false;
  ShowMergeCellPart(goAlert, false);
  ShowMergeCellPart(goEquipped, false);
  ShowMachineMark(MachineMark::NONE);
}

void ItemMergeUI::LoadItemUI() {
  ItemInventory::LoadItemUI();
  GameData* data = GameData::Instance();
  const bool worn = userEquipment && data && data->playerData && data->playerData->saveData.IsEquipped(*userEquipment);
  // Plain stacks never reach the merge check, as only equipment can be merged.
  CanMerge = userEquipment && ItemHelper::CheckMergeable(*userEquipment);
  ShowMergeCellPart(goAlert, CanMerge);
  ShowMergeCellPart(goEquipped, worn);
  // Filling the cell clears its mark, so a mark has to be set again after each Init.
  ShowMachineMark(MachineMark::NONE);
}

void ItemMergeUI::OnClickItem() {
  PlayClickSound();
  if (userItem && OnClick) OnClick(id);
}

void ItemMergeUI::ShowMachineMark(MachineMark mark) {
  // At most one of the three marks is on at a time, and NONE matches none of them, which turns
  // them all off.
  ShowMergeCellPart(goSelected, mark == MachineMark::SELECTED);
  ShowMergeCellPart(goFits, mark == MachineMark::FITS);
  ShowMergeCellPart(goUnfit, mark == MachineMark::UNFIT);
}

}  // namespace swarmbreak
