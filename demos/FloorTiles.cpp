/*
 * Creates 11 x 17 = 187 tiles once, then moves and recolours the same tiles around the view centre
 * in each LateUpdate, so the floor has no edge and no tile is created later.
 */
#include "demos/FloorTiles.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/DebugShapes.h"

namespace swarmbreak {
namespace {

using engine::Color;

// Enough tiles to cover the 7 x 14 view with one spare on every side.
constexpr int kHalfColumns = 5;
constexpr int kHalfRows = 8;
constexpr Color kDark{0.12f, 0.14f, 0.19f, 1};
constexpr Color kLight{0.16f, 0.18f, 0.24f, 1};

}  // namespace

void FloorTiles::Awake() {
  for (int row = -kHalfRows; row <= kHalfRows; ++row)
    for (int column = -kHalfColumns; column <= kHalfColumns; ++column) {
      engine::Entity* tile = world().CreateEntity("Tile", &entity());
      // The 0.94 size leaves a thin gap between squares one unit apart.
      tiles_.push_back(tile->AddComponent<engine::DebugShapeRenderer>(
          engine::DebugShapeRenderer::Shape::Rect, kDark, engine::Vec2{0.94f, 0.94f}, -10));
    }
}

void FloorTiles::LateUpdate() {
  const engine::Vec2 centre = world().System<engine::DebugShapes>().viewCentre();
  // floor, not a plain cast: a centre of -0.3 belongs to column -1, but a cast would give 0.
  const int baseColumn = static_cast<int>(std::floor(centre.x));
  const int baseRow = static_cast<int>(std::floor(centre.y));
  size_t i = 0;
  for (int row = -kHalfRows; row <= kHalfRows; ++row)
    for (int column = -kHalfColumns; column <= kHalfColumns; ++column) {
      const int x = baseColumn + column, y = baseRow + row;
      engine::DebugShapeRenderer* tile = tiles_[i++];
      tile->transform().SetPosition({x + 0.5f, y + 0.5f, 0});
      // Comparing with 0 also works for negative squares, where an odd sum gives -1.
      tile->color = (x + y) % 2 == 0 ? kDark : kLight;
    }
}

}  // namespace swarmbreak
