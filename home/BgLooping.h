#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldList.h"

namespace engine {
class RectTransform;
}

namespace swarmbreak {

// The home screen's slowly drifting background: a pattern reaching one tile
// past the screen's right and top edges, slid left and down from where it is
// authored by a tile's share each frame and wrapped after a whole tile, so
// its edge never shows.
class BgLooping : public engine::Component {
 public:
  static constexpr float kStep = 0.002f;

  static void Fields(engine::FieldList<BgLooping>& f);

  void Start() override;
  void Update() override;

  engine::RectTransform* image = nullptr;
  // One tile of the pattern, in canvas units.
  engine::Vec2 tileSize{256, 256};
  engine::Vec2 curOffSet{0, 0};

 private:
  engine::Vec2 origin_{0, 0};
};

}  // namespace swarmbreak
