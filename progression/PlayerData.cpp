/*
 * Passes changes of worn equipment on to the profile and saves it straight after.
 */
#include "progression/PlayerData.h"

namespace swarmbreak {

PlayerData::PlayerData(engine::KeyValueStore& store, const engine::WallClock& clock, const GameConfigData& config,
                       const ItemsStaticData* items, engine::Component* sender)
    : saveData(store, clock, config, items, sender) {}

void PlayerData::Equip(const std::shared_ptr<UserEquipment>& item) {
  saveData.Equip(item);
  saveData.SavePlayerData();
}

std::shared_ptr<UserEquipment> PlayerData::UnEquip(const UserEquipment& item) {
  auto taken = saveData.UnEquip(item);
  // When the item was not worn, nothing has changed and no save is made.
  if (taken) saveData.SavePlayerData();
  return taken;
}

}  // namespace swarmbreak
