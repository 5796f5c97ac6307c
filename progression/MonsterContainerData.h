#pragma once
#include "engine/templates/FieldList.h"
#include "progression/MonsterSettingSpawn.h"

namespace swarmbreak {

// What one spawn batch of a wave brings: a number of one monster kind.
struct MonsterContainerData {
  // More in one batch than the arena could ever hold is an authoring slip.
  static constexpr int kMostPerBatch = 1000;

  int spawnCount = 1;
  MonsterSettingSpawn monsterSetting;

  static void Fields(engine::FieldList<MonsterContainerData>& f) {
    f.Field("spawnCount", &MonsterContainerData::spawnCount, 0, kMostPerBatch)
        .Field("monsterSetting", &MonsterContainerData::monsterSetting);
  }
};

}  // namespace swarmbreak
