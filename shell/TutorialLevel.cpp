/*
 * Walks through a level's cards: Show turns the level on, HookPhase leaves the card at curIndex
 * active and gives it EndPhase as its action, and EndPhase moves to the next.
 */
#include "shell/TutorialLevel.h"

#include "engine/core/Entity.h"
#include "shell/TutorialPhase.h"

namespace swarmbreak {

void TutorialLevel::Fields(engine::FieldList<TutorialLevel>& f) {
  f.Field("listPhase", &TutorialLevel::listPhase).Field("levelTut", &TutorialLevel::levelTut);
}

void TutorialLevel::Show(std::function<void()> finish) {
  entity().SetActive(true);
  finishTut = std::move(finish);
  HookPhase();
}

void TutorialLevel::HookPhase() {
  for (int i = 0; i < static_cast<int>(listPhase.size()); ++i)
    if (listPhase[i]) listPhase[i]->entity().SetActive(i == curIndex);
  if (curIndex < static_cast<int>(listPhase.size()) && listPhase[curIndex])
    listPhase[curIndex]->Init([this] { EndPhase(); });
}

void TutorialLevel::EndPhase() {
  // With three cards the index goes 0, 1, 2; the step to 3 hides the level.
  ++curIndex;
  if (curIndex < static_cast<int>(listPhase.size())) {
    HookPhase();
    return;
  }
  entity().SetActive(false);
  if (finishTut) finishTut();
}

}  // namespace swarmbreak
