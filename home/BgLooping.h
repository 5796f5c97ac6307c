#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldList.h"

namespace engine {
class RectTransform;
}

namespace swarmbreak {

// The home screen's slowly drifting background: a pattern one tile larger
// than the screen each way, slid diagonally by a tile's share each frame and
// wrapped after a whole tile, so its edge never shows.
class BgLooping : public engine::Component {
 public:
  static constexpr float kStep = 0.002f;

  static void Fields(engine::FieldList<BgLooping>& f);

  void Update() override;

  engine::RectTransform* image = nullptr;
  // One tile of the pattern, in canvas units.
  engine::Vec2 tileSize{256, 256};
  engine::Vec2 curOffSet{0, 0};
};

}  // namespace swarmbreak
