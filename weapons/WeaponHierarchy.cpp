/*
 * Flattens a transform tree into a list by recursion, parents before their children.
 */
#include "weapons/WeaponHierarchy.h"

#include "engine/core/Entity.h"

namespace swarmbreak {
namespace {
void AddBelow(engine::Transform& root, std::vector<engine::Transform*>& out) {
  for (engine::Entity* child : root.children()) {
    // AddBelow only appends, since clearing here would drop what earlier branches added.
    out.push_back(&child->transform());
    AddBelow(child->transform(), out);
  }
}
}  // namespace

void WeaponHierarchy::CollectBelow(engine::Transform& root, std::vector<engine::Transform*>& out) {
  out.clear();
  AddBelow(root, out);
}

}  // namespace swarmbreak
