#pragma once
#include <vector>

#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRef.h"
#include "progression/BaseScriptObject.h"
#include "progression/DropBox.h"
#include "progression/MonsterStrength.h"

namespace swarmbreak {

// One monster kind as a wave uses it: its strength and what it drops.
struct MonsterSettingSpawn : BaseScriptObject {
  int idMonster = 0;
  int hp = 0;
  int atk = 0;
  float mSpeed = 1;  // factor on the template's speed
  engine::TemplateRef PrefabMonster;
  std::vector<DropBox> dropBox;

  static void Fields(engine::FieldList<MonsterSettingSpawn>& f) {
    f.Include<BaseScriptObject>()
        .Field("idMonster", &MonsterSettingSpawn::idMonster)
        .Field("hp", &MonsterSettingSpawn::hp, 1, MonsterStrength::kMostHp)
        .Field("atk", &MonsterSettingSpawn::atk, 0, MonsterStrength::kMostAtk)
        .Field("mSpeed", &MonsterSettingSpawn::mSpeed, 0.0f, MonsterStrength::kFastest)
        .Field("PrefabMonster", &MonsterSettingSpawn::PrefabMonster)
        .Field("dropBox", &MonsterSettingSpawn::dropBox);
  }
};

}  // namespace swarmbreak
