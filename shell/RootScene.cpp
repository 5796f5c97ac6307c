/*
 * Plays the loading sound on Start and maps the system language by exact match, so "vi-VN" would
 * give "en".
 */
#include "shell/RootScene.h"

#include "common/SoundEnums.h"
#include "shell/SoundController.h"

namespace swarmbreak {

std::string RootScene::LanguageOfSystem(std::string_view systemLanguage) {
  return systemLanguage == "vi" ? "vi" : "en";
}

void RootScene::Start() {
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound(SOUND_TYPE::UI_OPEN_LOADING);
}

}  // namespace swarmbreak
