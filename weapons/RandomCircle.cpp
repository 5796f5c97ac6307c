/*
 * Draws points in the enclosing square until one falls inside the disc, which keeps the spread
 * even.
 */
#include "weapons/RandomCircle.h"

#include "engine/core/Random.h"

namespace swarmbreak {

engine::Vec2 RandomCircle::InsideUnitCircle() {
  for (;;) {
    const engine::Vec2 point{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)};
    if (point.SqrMagnitude() <= 1) return point;
  }
}

}  // namespace swarmbreak
