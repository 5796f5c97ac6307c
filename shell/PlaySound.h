#pragma once
#include "common/SoundEnums.h"
#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace swarmbreak {

// Plays its effect every time its entity is shown (a popup opening, a badge
// appearing).
class PlaySound : public engine::Component {
 public:
  static void Fields(engine::FieldList<PlaySound>& f);

  void OnEnable() override;

  SOUND_TYPE sound = SOUND_TYPE::UI_BUTTON_CLICK;
};

}  // namespace swarmbreak
