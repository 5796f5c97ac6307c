/*
 * Setters look the slot up again by index and generation, so a stale handle changes nothing yet
 * still chains.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenManager.h"

namespace engine {

TweenSlot* Tween::slot() const { return manager_ ? manager_->Find(index_, generation_) : nullptr; }

Tween& Tween::SetEase(Ease ease) {
  if (TweenSlot* s = slot()) s->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (TweenSlot* s = slot()) s->delay = seconds;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (TweenSlot* s = slot()) {
    // Zero plays once, and any negative count is stored as -1, which ProgressNow treats as
    // endless.
    s->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    s->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
  if (TweenSlot* s = slot()) s->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetId(TweenId id) {
  if (TweenSlot* s = slot()) s->id = id;
  return *this;
}

void Tween::Kill(bool complete) {
  // Stop may free the slot, so it is not used afterwards.
  if (TweenSlot* s = slot()) manager_->Stop(*s, complete);
}

}  // namespace engine
