/*
 * Hands out component type numbers and passes enabling and routine calls on to the component's
 * world.
 */
#include "engine/core/Component.h"

#include <atomic>

#include "engine/core/ComponentCast.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"

namespace engine {

int NewComponentTypeId() {
  // Numbers start at 0, leaving -1 free for "no type"; the atomic keeps them unique across
  // threads.
  static std::atomic<int> next{0};
  return next++;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive entity only the flag changes; Entity::PropagateActive activates its components
  // later.
  if (!entity_ || !entity_->activeInHierarchy()) return;
  if (enabled)
    world().ActivateComponent(*this);
  else
    world().DeactivateComponent(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
  // An inactive component cannot own a routine: it would never be stopped.
  if (!live_) return {};
  return world().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineId id) { world().routines().Stop(id); }

void Component::StopAllRoutines() { world().routines().StopOwnedBy(*this); }

}  // namespace engine
