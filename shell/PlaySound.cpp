/*
 * Hands its sound to the shared SoundController on each OnEnable, and stays silent when there is
 * no controller.
 */
#include "shell/PlaySound.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldCodec.h"
#include "shell/SoundController.h"

namespace swarmbreak {

void PlaySound::Fields(engine::FieldList<PlaySound>& f) { f.Field("sound", &PlaySound::sound); }

void PlaySound::OnEnable() {
  if (SoundController* controller = SoundController::Instance()) controller->PlaySound(sound);
}

}  // namespace swarmbreak
