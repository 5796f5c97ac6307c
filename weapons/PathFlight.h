#pragma once
#include <span>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/tween/PathCurve.h"
#include "engine/tween/Tween.h"

namespace swarmbreak {

// A shot that flies along a curve: the curve is kept with the pooled shot
// and rebuilt in its own storage for every flight, so flying a fresh curve
// does not allocate once each shot has flown its longest one.
class PathFlight : public engine::Component {
 public:
  // From where the shot stands through `points` at even speed over `seconds`.
  engine::Tween Fly(std::span<const engine::Vec3> points, float seconds, engine::PathType type);

 private:
  engine::PathCurve curve_;
  float progress_ = 0;
};

}  // namespace swarmbreak
