#pragma once
#include "common/SoundEnums.h"
#include "shell/SoundController.h"

namespace swarmbreak {

// The tap every home button answers with.
inline void PlayClickSound() {
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound(SOUND_TYPE::UI_BUTTON_CLICK);
}

}  // namespace swarmbreak
