#pragma once
#include <cstdint>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenSlot.h"

namespace engine {

class TweenManager;

// A handle to a live tween and the fluent way to set it up:
//   Tweens::Move(transform, target, 0.3f).SetEase(Ease::OutQuad).SetDelay(0.1f).OnComplete(cb);
// Once the tween has ended (completed, killed, or its target gone) the handle
// goes quiet: every call on it does nothing.
class Tween {
 public:
  Tween() = default;
  Tween(TweenManager& manager, uint32_t index, uint32_t generation)
      : manager_(&manager), index_(index), generation_(generation) {}

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // `loops` plays in all; -1 loops for ever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // True: runs on real time, so it plays while the game is paused.
  Tween& SetUpdate(bool unscaled);
  Tween& SetId(TweenId id);
  // Called once, after the final value is applied; never when the tween is
  // killed without completion or its target has gone.
  template <class F>
  Tween& OnComplete(F&& callback) {
    if (TweenSlot* s = slot()) s->onComplete = TweenCallback(std::forward<F>(callback));
    return *this;
  }

  bool IsActive() const { return slot() != nullptr; }
  void Kill(bool complete = false);
  // Jumps to the final value and calls the completion.
  void Complete() { Kill(true); }

  // For the builders of particular kinds of tween.
  TweenSlot* slot() const;

 private:
  TweenManager* manager_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
