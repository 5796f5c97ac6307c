/*
 * Passes one tap of a card's button to the action set by Init, once 0.35 seconds have passed since
 * OnEnable; unscaled time keeps that wait independent of the game's time scale.
 */
#include "shell/TutorialPhase.h"

#include "engine/core/Clock.h"
#include "engine/ui/Button.h"

namespace swarmbreak {

void TutorialPhase::Fields(engine::FieldList<TutorialPhase>& f) { f.Field("btnFinish", &TutorialPhase::btnFinish); }

void TutorialPhase::Awake() {
  if (btnFinish) btnFinish->AddListener([this] { Click(); });
}

void TutorialPhase::OnEnable() { shownAt_ = engine::Time::unscaledTime(); }

void TutorialPhase::Click() {
  if (isEnd || engine::Time::unscaledTime() - shownAt_ < kSettleSeconds) return;
  isEnd = true;
  if (actionFinish) actionFinish();
}

}  // namespace swarmbreak
