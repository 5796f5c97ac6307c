#pragma once
#include <vector>

#include "engine/core/Vector.h"
#include "engine/ui/UiRect.h"

namespace engine {

struct UiVertex {
  Vec2 position;  // canvas units
  Vec2 uv;
  Color color;
};

// Triangles to draw with one texture (or none, for flat colour).
struct UiMesh {
  std::vector<UiVertex> vertices;
  std::vector<int> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  bool empty() const { return indices.empty(); }
  // The four corners of `rect` with the matching corners of `uv`.
  void AddQuad(const UiRect& rect, const UiRect& uv, Color color);
  // A fan from the first point over the others, in order.
  void AddFan(const Vec2* points, int count, const UiRect& rect, const UiRect& uv, Color color);
  // The covered area in canvas units, for checks.
  float Area() const;
};

}  // namespace engine
