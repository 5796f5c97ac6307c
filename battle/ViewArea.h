#pragma once
#include "engine/core/Vector.h"

namespace swarmbreak {

// The part of the arena the player sees: the camera stays centred on the hero
// and shows 3.5 world units to each side and 7 up and down. Monsters, pick-ups,
// the map and targeting test positions against it.
class ViewArea {
 public:
  static constexpr float x = 3.5f;
  static constexpr float y = 7.0f;

  // Inside the view around `hero`, widened on all sides by `extra`.
  static bool IsInsideCam(engine::Vec3 hero, engine::Vec3 position, float extra = 0);
  // A uniformly drawn point of the view around `hero`.
  static engine::Vec3 RandomInsideCam(engine::Vec3 hero);
};

}  // namespace swarmbreak
