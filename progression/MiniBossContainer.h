/*
 * Plain data for one mini-boss, with the list that ties each member to its authored name and, for
 * the strength values, to the shared MonsterStrength bounds.
 */
#pragma once
#include <vector>

#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRef.h"
#include "progression/BaseScriptObject.h"
#include "progression/DropBox.h"
#include "progression/MonsterStrength.h"

namespace swarmbreak {

// A mini-boss of a chapter and the run time it comes at.
struct MiniBossContainer : BaseScriptObject {
  int timeSpawn = 0;
  int idMonster = 0;
  int hp = 0;
  int atk = 0;
  // Speed and size are factors, so 1 leaves the template as it is.
  float mSpeed = 1;
  float sizeMultiply = 1;
  engine::TemplateRef PrefabMonster;
  std::vector<DropBox> dropBox;

  // Bounds are given as lowest, then highest: timeSpawn runs from 0 to 86400 seconds, and hp
  // starts at 1 although the member defaults to 0.
  static void Fields(engine::FieldList<MiniBossContainer>& f) {
    f.Include<BaseScriptObject>()
        .Field("timeSpawn", &MiniBossContainer::timeSpawn, 0, MonsterStrength::kLatestSpawn)
        .Field("idMonster", &MiniBossContainer::idMonster)
        .Field("hp", &MiniBossContainer::hp, 1, MonsterStrength::kMostHp)
        .Field("atk", &MiniBossContainer::atk, 0, MonsterStrength::kMostAtk)
        .Field("mSpeed", &MiniBossContainer::mSpeed, 0.0f, MonsterStrength::kFastest)
        .Field("sizeMultiply", &MiniBossContainer::sizeMultiply, MonsterStrength::kSmallest, MonsterStrength::kLargest)
        .Field("PrefabMonster", &MiniBossContainer::PrefabMonster)
        .Field("dropBox", &MiniBossContainer::dropBox);
  }
};

}  // namespace swarmbreak
