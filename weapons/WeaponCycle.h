#pragma once
#include <limits>

#include "engine/core/Entity.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace engine {
class Component;
}

namespace swarmbreak {

class SkillBase;

// The attack cycle every weapon runs on its own stamp of game time. An attack
// may start once more than the weapon's interval has passed since the stamp;
// it first sets the stamp to +infinity so no second attack of the same skill
// starts while it runs, and sets it to the current time when its last step is
// done, so the next attack comes one interval after the end of this one.
class WeaponCycle {
 public:
  static constexpr float Running = std::numeric_limits<float>::infinity();

  // The hero alive, the weapon learned, and its interval passed since `stamp`.
  static bool IsDue(const SkillBase& skill, float stamp);
  static void Begin(float& stamp) { stamp = Running; }
  // Now, in game time.
  static void End(float& stamp);

  // A volley whose steps wait on wall-clock time (co_await WaitRealMs): it
  // runs on while the game is paused and, once begun, runs to its end even
  // if its weapon is switched off in the meantime (replaced by an evolution).
  // Leaving the battle can still destroy the weapon mid-volley, so a step
  // after a wait resolves the weapon's entity before touching it.
  static engine::RoutineId StartVolley(engine::Component& weapon, engine::Routine volley);
  // The weapon behind `self` once a volley's wait is over, or none.
  template <class T>
  static T* Resume(const engine::World& world, engine::EntityRef self) {
    engine::Entity* entity = world.Resolve(self);
    return entity ? entity->GetComponent<T>() : nullptr;
  }
};

}  // namespace swarmbreak
