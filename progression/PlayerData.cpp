#include "progression/PlayerData.h"

namespace swarmbreak {

PlayerData::PlayerData(engine::KeyValueStore& store, const engine::WallClock& clock, const GameConfigData& config,
                       const ItemsStaticData* items, engine::Component* sender)
    : saveData(store, clock, config, items, sender) {}

}  // namespace swarmbreak
