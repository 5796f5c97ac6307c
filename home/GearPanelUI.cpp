/*
 * Shows the worn gear and the stats it adds up to, refreshed by events between OnEnable and
 * OnDisable. A change or merge reruns Init for slots and stats, an enchant only the stats.
 * OnEnable registers but draws nothing, so the first fill needs a call to Init.
 */
#include "home/GearPanelUI.h"

#include "common/EventDispatcher.h"
#include "common/Extensions.h"
#include "engine/core/Entity.h"
#include "engine/ui/Label.h"
#include "home/SlotGearUI.h"
#include "progression/GameData.h"

namespace swarmbreak {

void GearPanelUI::Fields(engine::FieldList<GearPanelUI>& f) {
  f.Field("tmpAttack", &GearPanelUI::tmpAttack).Field("tmpHitPoint", &GearPanelUI::tmpHitPoint);
}

void GearPanelUI::OnEnable() {
  EventDispatcher& bus = EventDispatcher::Instance();
  bus.RegisterListener(EventID::CHANGE_EQUIPMENT, this, &GearPanelUI::OnEquipmentChanged);
  bus.RegisterListener(EventID::MERGE_EQUIPMENT, this, &GearPanelUI::OnEquipmentChanged);
  bus.RegisterListener(EventID::ENCHANT_LEVEL_EQUIPMENT, this, &GearPanelUI::OnEnchanted);
}

void GearPanelUI::OnDisable() { EventDispatcher::Instance().RemoveListeners(this); }

// Runs again on later changes but keeps the slots it once found, so a slot view added afterwards
// is not picked up.
void GearPanelUI::Init() {
  // The slot views are built after the panel, so they are gathered when first shown.
  if (slots.empty()) entity().GetComponentsInChildren(slots, true);
  UpdateStatUI();
  UpdateGearUI();
}

void GearPanelUI::UpdateStatUI() {
  GameData* data = GameData::Instance();
  // Until the player data is there, the labels keep their text.
  if (!data || !data->playerData || !data->playerData->tempData) return;
  const PlayerStat total = data->playerData->tempData->PlayerTotalStat();
  if (tmpAttack) tmpAttack->SetText(Extensions::ToShortString(total.atk));
  if (tmpHitPoint) tmpHitPoint->SetText(Extensions::ToShortString(total.hp));
}

void GearPanelUI::UpdateGearUI() {
  GameData* data = GameData::Instance();
  if (!data || !data->playerData) return;
  const PlayerSaveData& save = data->playerData->saveData;
  // Each slot asks by its own type, so the order of slots does not matter.
  for (SlotGearUI* slot : slots) slot->Init(save.GetEquipInSlot(slot->type));
}

}  // namespace swarmbreak
