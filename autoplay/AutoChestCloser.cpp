#include "autoplay/AutoChestCloser.h"

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "weapons/ChestRewardUI.h"

namespace swarmbreak {
namespace {

bool Shown(const engine::Button* button) { return button && button->entity().activeInHierarchy(); }

}  // namespace

// Either chest, the gift box's or the chapter end's video chest; both pause
// the game, so there is nothing to look for while it runs. A press the
// chest ignores (a card still on its way, the popup still zooming in) is
// simply made again after the next look.
void AutoChestCloser::AfterRoutines() {
  ChestRewardUI* chest = WindowUpWhilePaused<ChestRewardUI>(world_);
  if (!chest) {
    think_.Reset();
    return;
  }
  if (!think_.Over(world_.clock().unscaledTime)) return;
  think_.Reset();
  if (Shown(chest->btnClose))
    chest->btnClose->Click();
  else if (Shown(chest->btnSkip))
    chest->btnSkip->Click();
}

}  // namespace swarmbreak
