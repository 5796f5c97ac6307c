#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

// A flat circle or rectangle in world units, for the test arena and debug
// views. Rectangles stay axis-aligned; the entity's x scale scales both.
class DebugShapeRenderer : public Component {
 public:
  enum class Shape : uint8_t { Circle, Rect };

  DebugShapeRenderer(Shape shape, Color color, Vec2 size, int sortingOrder = 0)
      : shape(shape), color(color), size(size), sortingOrder(sortingOrder) {}
  // A circle of `radius`.
  DebugShapeRenderer(Color color, float radius, int sortingOrder = 0)
      : DebugShapeRenderer(Shape::Circle, color, {radius * 2, radius * 2}, sortingOrder) {}

  Shape shape;
  Color color;
  // Width and height; a circle's radius is half the width.
  Vec2 size;
  // Higher orders are drawn over lower ones.
  int sortingOrder;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class DebugShapes;
  uint64_t sequence_ = 0;
};

}  // namespace engine
