/*
 * Collects the markers of one shotgun pattern once, on waking, then leaves the pattern inactive
 * until something else switches it on.
 */
#include "weapons/ShotgunDirect.h"

#include "engine/core/Entity.h"
#include "weapons/WeaponHierarchy.h"

namespace swarmbreak {

void ShotgunDirect::Fields(engine::FieldList<ShotgunDirect>& f) { f.Field("main", &ShotgunDirect::main); }

void ShotgunDirect::Awake() {
  WeaponHierarchy::CollectBelow(Root(), directs);
  entity().SetActive(false);
}

engine::Transform& ShotgunDirect::Root() { return main ? *main : transform(); }

}  // namespace swarmbreak
