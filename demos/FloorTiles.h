#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class DebugShapeRenderer;
}

namespace swarmbreak {

// An endless checkered floor: one screenful of tiles that the camera carries
// along, each recoloured by the square of the world it stands on.
class FloorTiles : public engine::Component {
 public:
  void Awake() override;
  void LateUpdate() override;

 private:
  std::vector<engine::DebugShapeRenderer*> tiles_;
};

}  // namespace swarmbreak
