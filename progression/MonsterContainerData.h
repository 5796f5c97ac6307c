#pragma once
#include "engine/templates/FieldList.h"
#include "progression/MonsterSettingSpawn.h"

namespace swarmbreak {

// What one spawn batch of a wave brings: a number of one monster kind.
struct MonsterContainerData {
  int spawnCount = 1;
  MonsterSettingSpawn monsterSetting;

  static void Fields(engine::FieldList<MonsterContainerData>& f) {
    f.Field("spawnCount", &MonsterContainerData::spawnCount)
        .Field("monsterSetting", &MonsterContainerData::monsterSetting);
  }
};

}  // namespace swarmbreak
