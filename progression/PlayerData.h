#pragma once
#include <cstdint>

#include "progression/PlayerSaveData.h"

namespace swarmbreak {

// The player: the saved profile, reached through the game data root.
class PlayerData {
 public:
  PlayerData(engine::KeyValueStore& store, const engine::WallClock& clock, const GameConfigData& config,
             const ItemsStaticData* items, engine::Component* sender);

  int64_t GetCurrencyValue(Currency currency) { return saveData.GetNumber(currency); }
  void AddCurrency(Currency currency, int64_t number) { saveData.AddCurrency(currency, number); }
  bool CheckEnoughCurrency(Currency currency, int64_t number) { return saveData.GetNumber(currency) >= number; }

  PlayerSaveData saveData;
};

}  // namespace swarmbreak
