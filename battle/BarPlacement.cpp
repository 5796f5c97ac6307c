/*
 * Instantiates a bar under a unit and sets its position once: a unit at (2, 3, 0) with margins 0.5
 * and 1 gets it at (3.5, 4, 1).
 */
#include "battle/BarPlacement.h"

#include "engine/core/Entity.h"
#include "engine/core/Prefab.h"

namespace swarmbreak {

engine::Entity* PlaceBar(const engine::Prefab& prefab, engine::Entity& unit, float marginX, float marginY) {
  engine::Entity* bar = prefab.Instantiate(unit.world(), &unit);
  if (!bar) return nullptr;
  const engine::Vec3 at = unit.transform().position() + engine::Vec3::One() * marginY + engine::Vec3(marginX, 0, 0);
  bar->transform().SetPosition(at);
  return bar;
}

}  // namespace swarmbreak
