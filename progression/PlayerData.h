#pragma once
#include <cstdint>

#include <memory>

#include "progression/PlayerSaveData.h"
#include "progression/PlayerTempData.h"

namespace swarmbreak {

// The player: the saved profile and the record of the run's skills, reached
// through the game data root.
class PlayerData {
 public:
  PlayerData(engine::KeyValueStore& store, const engine::WallClock& clock, const GameConfigData& config,
             const ItemsStaticData* items, engine::Component* sender);

  int64_t GetCurrencyValue(Currency currency) { return saveData.GetNumber(currency); }
  void AddCurrency(Currency currency, int64_t number) { saveData.AddCurrency(currency, number); }
  bool CheckEnoughCurrency(Currency currency, int64_t number) { return saveData.GetNumber(currency) >= number; }
  // What the player wears changes, and the profile is saved at once.
  void Equip(const std::shared_ptr<UserEquipment>& item);
  std::shared_ptr<UserEquipment> UnEquip(const UserEquipment& item);

  PlayerSaveData saveData;
  // Made with the skill catalogue once the catalogue exists.
  std::unique_ptr<PlayerTempData> tempData;
};

}  // namespace swarmbreak
