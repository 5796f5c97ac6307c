#pragma once
#include <vector>

#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRef.h"
#include "progression/BaseScriptObject.h"
#include "progression/DropBox.h"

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
        .Field("hp", &MonsterSettingSpawn::hp)
        .Field("atk", &MonsterSettingSpawn::atk)
        .Field("mSpeed", &MonsterSettingSpawn::mSpeed)
        .Field("PrefabMonster", &MonsterSettingSpawn::PrefabMonster)
        .Field("dropBox", &MonsterSettingSpawn::dropBox);
  }
};

}  // namespace swarmbreak
