#pragma once
#include <string>

#include "common/GameModeEnums.h"
#include "engine/templates/FieldList.h"
#include "progression/BaseScriptObject.h"

namespace swarmbreak {

// A way to play, with the stamina a run of it costs.
struct GameModeData : BaseScriptObject {
  std::string Title;
  int StaminaRequire = 5;
  GameMode Mode = GameMode::NONE;

  static void Fields(engine::FieldList<GameModeData>& f) {
    f.Include<BaseScriptObject>()
        .Field("Title", &GameModeData::Title)
        .Field("StaminaRequire", &GameModeData::StaminaRequire)
        .Field("Mode", &GameModeData::Mode);
  }
};

}  // namespace swarmbreak
