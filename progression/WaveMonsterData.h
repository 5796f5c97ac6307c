#pragma once
#include <vector>

#include "engine/templates/FieldList.h"
#include "progression/BaseScriptObject.h"
#include "progression/MonsterContainerData.h"

namespace swarmbreak {

// One timed wave of a chapter: its window on the run clock and its batches.
struct WaveMonsterData : BaseScriptObject {
  // Batches come at most ten times a second; times lie within a day; the
  // spawn ring stays within sight of the arena.
  static constexpr float kShortestInterval = 0.1f;
  static constexpr float kLatest = 24 * 60 * 60;
  static constexpr float kFarthest = 100;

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
        .Field("timeInterval", &WaveMonsterData::timeInterval, kShortestInterval, kLatest)
        .Field("timeStart", &WaveMonsterData::timeStart, 0.0f, kLatest)
        .Field("timeEnd", &WaveMonsterData::timeEnd, 0.0f, kLatest)
        .Field("minDistance", &WaveMonsterData::minDistance, 0.0f, kFarthest)
        .Field("deltaDistance", &WaveMonsterData::deltaDistance, 0.0f, kFarthest)
        .Field("containers", &WaveMonsterData::containers);
  }
};

}  // namespace swarmbreak
