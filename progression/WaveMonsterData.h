#pragma once
#include <vector>

#include "engine/templates/FieldList.h"
#include "progression/BaseScriptObject.h"
#include "progression/MonsterContainerData.h"

namespace swarmbreak {

// One timed wave of a chapter: its window on the run clock and its batches.
struct WaveMonsterData : BaseScriptObject {
  bool isWarning = false;  // announced as a sudden attack
  float timeInterval = 1;
  float timeStart = 0;
  float timeEnd = 0;
  float minDistance = 9;    // inner radius of the spawn ring
  float deltaDistance = 1;  // width of the spawn ring
  std::vector<MonsterContainerData> containers;

  static void Fields(engine::FieldList<WaveMonsterData>& f) {
    f.Include<BaseScriptObject>()
        .Field("isWarning", &WaveMonsterData::isWarning)
        .Field("timeInterval", &WaveMonsterData::timeInterval)
        .Field("timeStart", &WaveMonsterData::timeStart)
        .Field("timeEnd", &WaveMonsterData::timeEnd)
        .Field("minDistance", &WaveMonsterData::minDistance)
        .Field("deltaDistance", &WaveMonsterData::deltaDistance)
        .Field("containers", &WaveMonsterData::containers);
  }
};

}  // namespace swarmbreak
