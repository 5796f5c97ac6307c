#include "battle/BombFlash.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/render/ScreenFlash.h"
#include "engine/templates/ComponentRegistry.h"

namespace swarmbreak {

void BombFlash::Fields(engine::FieldList<BombFlash>& f) { f.Field("duration", &BombFlash::duration); }

void BombFlash::OnEnable() { StartRoutine(FadeOut()); }

// Real time, so that a level-up pause picked up with the bomb does not leave
// the screen white under the skill chooser.
engine::Routine BombFlash::FadeOut() {
  // The first frame shows the flash as authored; the entity always outlives
  // the call that made it.
  const float start = engine::Time::unscaledTime();
  float elapsed = 0;
  do {
    co_await engine::NextFrame();
    elapsed = engine::Time::unscaledTime() - start;
    if (auto* flash = entity().GetComponent<engine::ScreenFlash>())
      flash->alpha = duration > 0 ? std::max(0.0f, 1 - elapsed / duration) : 0;
  } while (elapsed < duration);
  world().Destroy(&entity());
}

}  // namespace swarmbreak
