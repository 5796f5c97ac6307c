#pragma once
#include <vector>

#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRef.h"
#include "progression/BaseScriptObject.h"
#include "progression/DropBox.h"

namespace swarmbreak {

// A mini-boss of a chapter and the run time it comes at.
struct MiniBossContainer : BaseScriptObject {
  int timeSpawn = 0;
  int idMonster = 0;
  int hp = 0;
  int atk = 0;
  float mSpeed = 1;
  float sizeMultiply = 1;
  engine::TemplateRef PrefabMonster;
  std::vector<DropBox> dropBox;

  static void Fields(engine::FieldList<MiniBossContainer>& f) {
    f.Include<BaseScriptObject>()
        .Field("timeSpawn", &MiniBossContainer::timeSpawn)
        .Field("idMonster", &MiniBossContainer::idMonster)
        .Field("hp", &MiniBossContainer::hp)
        .Field("atk", &MiniBossContainer::atk)
        .Field("mSpeed", &MiniBossContainer::mSpeed)
        .Field("sizeMultiply", &MiniBossContainer::sizeMultiply)
        .Field("PrefabMonster", &MiniBossContainer::PrefabMonster)
        .Field("dropBox", &MiniBossContainer::dropBox);
  }
};

}  // namespace swarmbreak
