#pragma once
#include <vector>

#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRef.h"
#include "progression/BaseScriptObject.h"
#include "progression/DropBox.h"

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

  static void Fields(engine::FieldList<BossContainer>& f) {
    f.Include<BaseScriptObject>()
        .Field("timeSpawn", &BossContainer::timeSpawn)
        .Field("idBoss", &BossContainer::idBoss)
        .Field("hp", &BossContainer::hp)
        .Field("atk", &BossContainer::atk)
        .Field("mSpeed", &BossContainer::mSpeed)
        .Field("sizeMultiply", &BossContainer::sizeMultiply)
        .Field("PrefabBoss", &BossContainer::PrefabBoss)
        .Field("dropBox", &BossContainer::dropBox);
  }
};

}  // namespace swarmbreak
