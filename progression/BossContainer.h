/*
 * Describes one boss record and binds its fields, together with the inherited id, to the names
 * used in authored data.
 */
#pragma once
#include <vector>

#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRef.h"
#include "progression/BaseScriptObject.h"
#include "progression/DropBox.h"
#include "progression/MonsterStrength.h"

namespace swarmbreak {

// A boss of a chapter and the run time it comes at.
struct BossContainer : BaseScriptObject {
  int timeSpawn = 0;
  int idBoss = 0;
  int hp = 0;
  int atk = 0;
  float mSpeed = 1;
  float sizeMultiply = 1;
  engine::TemplateRef PrefabBoss;
  std::vector<DropBox> dropBox;

  // The spawn time, hp, atk, speed and size carry limits, with the upper ones taken from
  // MonsterStrength. The lowest hp is 1, while atk may be 0. The boss id, prefab and drops are
  // bound without limits.
  static void Fields(engine::FieldList<BossContainer>& f) {
    f.Include<BaseScriptObject>()
        .Field("timeSpawn", &BossContainer::timeSpawn, 0, MonsterStrength::kLatestSpawn)
        .Field("idBoss", &BossContainer::idBoss)
        .Field("hp", &BossContainer::hp, 1, MonsterStrength::kMostHp)
        .Field("atk", &BossContainer::atk, 0, MonsterStrength::kMostAtk)
        .Field("mSpeed", &BossContainer::mSpeed, 0.0f, MonsterStrength::kFastest)
        .Field("sizeMultiply", &BossContainer::sizeMultiply, MonsterStrength::kSmallest, MonsterStrength::kLargest)
        .Field("PrefabBoss", &BossContainer::PrefabBoss)
        .Field("dropBox", &BossContainer::dropBox);
  }
};

}  // namespace swarmbreak
