#pragma once
#include <vector>

namespace engine {
class Transform;
}

namespace swarmbreak {

// Authored marker groups: a root whose descendants are the points a weapon
// aims its shots at.
class WeaponHierarchy {
 public:
  // Every transform below `root`, the root itself excluded, depth first in
  // hierarchy order; `out` is emptied first.
  static void CollectBelow(engine::Transform& root, std::vector<engine::Transform*>& out);
};

}  // namespace swarmbreak
