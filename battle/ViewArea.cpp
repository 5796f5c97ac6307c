/*
 * Tests and draws points in a rectangle centred on the hero; edges count as inside.
 */
#include "battle/ViewArea.h"

#include <cmath>

#include "engine/core/Random.h"

namespace swarmbreak {

bool ViewArea::IsInsideCam(engine::Vec3 hero, engine::Vec3 position, float extra) {
  return std::fabs(hero.x - position.x) <= x + extra && std::fabs(hero.y - position.y) <= y + extra;
}

engine::Vec3 ViewArea::RandomInsideCam(engine::Vec3 hero) {
  // Separate statements fix the draw order, x before y; z stays the hero's.
  const float dx = engine::Random::Range(-x, x);
  const float dy = engine::Random::Range(-y, y);
  return hero + engine::Vec3(dx, dy, 0);
}

}  // namespace swarmbreak
