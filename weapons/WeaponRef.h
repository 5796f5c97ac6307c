#pragma once
#include "engine/core/Entity.h"
#include "engine/core/World.h"

namespace swarmbreak {

// A weapon found again after a volley's wait: leaving the battle may have
// destroyed it in the meantime.
class WeaponRef {
 public:
  template <class T>
  static T* Resolve(const engine::World& world, engine::EntityRef self) {
    engine::Entity* entity = world.Resolve(self);
    return entity ? entity->GetComponent<T>() : nullptr;
  }
};

}  // namespace swarmbreak
