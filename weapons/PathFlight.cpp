/*
 * Builds a curve from the shot's position and tweens a progress value from 0 to 1 along it.
 */
#include "weapons/PathFlight.h"

#include "engine/core/Entity.h"
#include "engine/tween/Tweens.h"

namespace swarmbreak {

engine::Tween PathFlight::Fly(std::span<const engine::Vec3> points, float seconds, engine::PathType type) {
  // The tween's callbacks read these members, so a new flight should not start while an earlier
  // tween runs.
  curve_.Build(transform().position(), points, type);
  progress_ = 0;
  return engine::Tweens::To(
             &entity(), [this] { return progress_; },
             [this](float at) {
               progress_ = at;
               transform().SetPosition(curve_.At(at));
             },
             1, seconds)
      .SetEase(engine::Ease::Linear);
}

}  // namespace swarmbreak
