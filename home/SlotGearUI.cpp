/*
 * Shows one gear slot as either its worn item or its symbol, and opens the item's details on a
 * tap. Init switches between the two states and keeps the item that OnClick later hands over
 * through GameDynamicData.
 */
#include "home/SlotGearUI.h"

#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "home/ClickSound.h"
#include "home/ItemInventory.h"
#include "home/ItemLook.h"
#include "home/UIManagerHome.h"
#include "progression/GameDynamicData.h"
#include "progression/UserEquipment.h"

namespace swarmbreak {

void SlotGearUI::Fields(engine::FieldList<SlotGearUI>& f) {
  // Authored as "slotType": a template names the component itself under "type".
  f.Field("slotType", &SlotGearUI::type).Field("itemUI", &SlotGearUI::itemUI);
  f.Field("imgEmpty", &SlotGearUI::imgEmpty).Field("btnSlot", &SlotGearUI::btnSlot);
}

void SlotGearUI::Awake() {
  if (btnSlot) btnSlot->AddListener([this] { OnClick(); });
  // Reads type, so the template's fields have to be filled in before Awake.
  if (imgEmpty) imgEmpty->sprite = ItemLook::SlotIcon(type);
}

void SlotGearUI::Init(std::shared_ptr<UserEquipment> equipment) {
  userEquipment = std::move(equipment);
  isEmpty = userEquipment == nullptr;
  if (itemUI) {
    itemUI->entity().SetActive(!isEmpty);
    // Called for an empty slot too, with null, so the item view is not left holding the previous
    // item.
    itemUI->Init(userEquipment);
  }
  if (imgEmpty) imgEmpty->entity().SetActive(isEmpty);
}

void SlotGearUI::OnClick() {
  PlayClickSound();
  if (isEmpty) return;
  // Open is passed just a popup type, so the selection has to be in place before the call.
  GameDynamicData::SelectedEquipment = userEquipment;
  GameDynamicData::SelectedGearCanEquip = false;
  if (UIManagerHome::Exists()) UIManagerHome::Instance()->Open(PopupType::EQUIP_INFOR, true);
}

}  // namespace swarmbreak
