#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/templates/FieldCodec.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Transform;
}

namespace swarmbreak {

// One authored flight of a boomerang: the control points it curves through,
// in flight order, and the way it spins.
class PathBoomerang : public engine::Component {
 public:
  static constexpr int MinPoints = 2;

  // Enough points to curve through.
  bool IsFlyable() const { return static_cast<int>(points.size()) >= MinPoints; }

  static void Fields(engine::FieldList<PathBoomerang>& f);

  bool rotateLeft = false;
  std::vector<engine::Transform*> points;
};

}  // namespace swarmbreak
