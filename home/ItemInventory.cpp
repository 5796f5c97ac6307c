/*
 * Drives one item cell, which can be filled again and again with different items. Init replaces
 * the cell's whole state and then calls LoadEmptyUI or LoadItemUI; these are virtual, so a derived
 * cell adds its own parts without changing Init. A click hands the item over through
 * GameDynamicData and opens the matching popup.
 */
#include "home/ItemInventory.h"

#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/ClickSound.h"
#include "home/ItemLook.h"
#include "home/UIManagerHome.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"
#include "progression/Guid.h"

namespace swarmbreak {
namespace {
// Switches the whole entity that carries the component, and accepts null so that a template may
// leave a part out.
void ShowPart(engine::Component* part, bool shown) {
  if (part) part->entity().SetActive(shown);
}
}  // namespace

void ItemInventory::Fields(engine::FieldList<ItemInventory>& f) {
  f.Field("tmpEnchantLevel", &ItemInventory::tmpEnchantLevel).Field("tmpCount", &ItemInventory::tmpCount);
  f.Field("imgDesign", &ItemInventory::imgDesign).Field("imgIcon", &ItemInventory::imgIcon);
  f.Field("imgbg", &ItemInventory::imgbg).Field("stars", &ItemInventory::stars);
  f.Field("btnItem", &ItemInventory::btnItem);
}

void ItemInventory::Awake() {
  // Identifies the cell rather than the item: it stays the same when Init shows something else,
  // and ItemMergeUI passes it to the list's callback.
  id = NewGuid();
  if (btnItem) btnItem->AddListener([this] { OnClickItem(); });
}

void ItemInventory::Init(std::shared_ptr<UserItem> item, Callback callback) {
  userItem = std::move(item);
  // Null for a plain stack as well as for no item; this pointer is what tells equipment from
  // stacks in the rest of the class.
  userEquipment = std::dynamic_pointer_cast<UserEquipment>(userItem);
  OnClick = std::move(callback);
  // Cleared before the early return, so a cell that becomes empty does not keep the record of its
  // last item.
  itemData = nullptr;
  if (!userItem) return LoadEmptyUI();
  if (GameData* data = GameData::Instance(); data && data->staticData)
    itemData = data->staticData->items.Find(userItem->itemId);
  LoadItemUI();
}

void ItemInventory::LoadEmptyUI() {
  ShowPart(imgIcon, false);
  ShowPart(imgbg, true);
  if (imgbg) imgbg->sprite = ItemLook::Frame(Rarity::Common);
  ShowPart(imgDesign, false);
  for (engine::Image* star : stars) ShowPart(star, false);
  ShowPart(tmpEnchantLevel, false);
  ShowPart(tmpCount, false);
}

void ItemInventory::LoadItemUI() {
  ShowPart(imgIcon, true);
  ShowPart(imgbg, true);
  if (imgIcon) imgIcon->sprite = ItemLook::Icon(itemData, userItem->rarity);
  if (imgbg) imgbg->sprite = ItemLook::Frame(userItem->rarity);
  const bool equipment = userEquipment != nullptr;
  ShowPart(imgDesign, equipment);
  if (equipment && imgDesign) imgDesign->sprite = ItemLook::SlotIcon(itemData ? itemData->slot : ItemType::NONE);
  ShowPart(tmpEnchantLevel, equipment);
  if (equipment && tmpEnchantLevel) tmpEnchantLevel->SetText("Lv." + std::to_string(userEquipment->enchantLevel));
  const int starCount = equipment ? ItemLook::Stars(userItem->rarity) : 0;
  // With 5 star images and a count of 2, indices 0 and 1 are shown and the other three hidden.
  // Stacks have a count of 0, which hides them all.
  for (size_t i = 0; i < stars.size(); ++i) ShowPart(stars[i], static_cast<int>(i) < starCount);
  ShowPart(tmpCount, !equipment);
  if (!equipment && tmpCount) tmpCount->SetText("x " + std::to_string(userItem->count));
}

void ItemInventory::OnClickItem() {
  PlayClickSound();
  if (!userItem) return;
  UIManagerHome* home = UIManagerHome::Exists() ? UIManagerHome::Instance() : nullptr;
  if (userEquipment) {
    GameDynamicData::SelectedEquipment = userEquipment;
    GameDynamicData::SelectedGearCanEquip = true;
    if (home) home->Open(PopupType::EQUIP_INFOR, true);
  } else {
    // Stored before the popup is opened, because ItemInformationPopupUI reads it in its Open.
    GameDynamicData::SelectedItem = userItem;
    if (home) home->Open(PopupType::ITEM_INFOR, true);
  }
}

}  // namespace swarmbreak
