#include "engine/ui/UiMesh.h"

#include <cmath>

namespace engine {
namespace {
// The texture coordinate of a point of `rect` under the texture rectangle `uv`
// (whose y runs down the page while canvas y runs up).
Vec2 UvOf(Vec2 p, const UiRect& rect, const UiRect& uv) {
  // Clamped: rounding must not step outside the texture, which SDL refuses.
  const float fx = rect.width != 0 ? Clamp01((p.x - rect.x) / rect.width) : 0;
  const float fy = rect.height != 0 ? Clamp01((p.y - rect.y) / rect.height) : 0;
  return {uv.x + uv.width * fx, uv.y + uv.height * (1 - fy)};
}
}  // namespace

void UiMesh::AddQuad(const UiRect& rect, const UiRect& uv, Color color) {
  // From the top left as the screen has it, round to the bottom left: the
  // software renderer copies a quad in this order as a rectangle, while one
  // starting at the bottom samples the wrong part of the page once scaled up.
  const Vec2 corners[4] = {{rect.x, rect.max().y}, rect.max(), {rect.max().x, rect.y}, rect.min()};
  AddFan(corners, 4, rect, uv, color);
}

void UiMesh::AddFan(const Vec2* points, int count, const UiRect& rect, const UiRect& uv, Color color) {
  if (count < 3) return;
  const int base = static_cast<int>(vertices.size());
  for (int i = 0; i < count; ++i) vertices.push_back({points[i], UvOf(points[i], rect, uv), color});
  for (int i = 1; i + 1 < count; ++i) {
    indices.push_back(base);
    indices.push_back(base + i);
    indices.push_back(base + i + 1);
  }
}

float UiMesh::Area() const {
  float area = 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec2 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
               c = vertices[indices[i + 2]].position;
    area += std::fabs((b - a).Cross(c - a)) * 0.5f;
  }
  return area;
}

}  // namespace engine
