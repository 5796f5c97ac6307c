/*
 * Cuts the shown part out of an image and adds it to a mesh. AddFilledImage settles the empty and
 * full cases, then either shrinks the rectangle towards its origin or passes a radial fill to
 * AddRadial, which walks round the edge from corner to corner. The two TryParse functions turn
 * authored names into enum values.
 */
#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The index of a name is cast to its enum, so both lists must keep the order of the enums.
constexpr std::string_view kMethods[] = {"Horizontal", "Vertical", "Radial360"};
constexpr std::string_view kOrigins[] = {"Left", "Right", "Bottom", "Top"};

template <class E, size_t N>
bool ParseName(std::string_view name, const std::string_view (&names)[N], E& out) {
  for (size_t i = 0; i < N; ++i)
    if (names[i] == name) {
      out = static_cast<E>(i);
      return true;
    }
  return false;
}

float StartAngle(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Right: return 0;
    case FillOrigin::Top: return 90;
    case FillOrigin::Left: return 180;
    case FillOrigin::Bottom: break;
  }
  return -90;
}

// The point where the ray at `degrees` from the centre leaves the square
// [-1, 1]², mapped onto the rectangle.
Vec2 EdgePoint(const UiRect& rect, float degrees) {
  const Vec2 dir = Vec2::FromAngle(degrees);
  // Scales the longer component to 1: at 45° both become 1, the upper right corner. A unit
  // vector's longer component is never 0.
  const float reach = 1.0f / std::max(std::fabs(dir.x), std::fabs(dir.y));
  const Vec2 unit = dir * reach;
  return rect.PointAt({(unit.x + 1) * 0.5f, (unit.y + 1) * 0.5f});
}

// From Top, clockwise, with amount 0.5, the sweep runs from 90° to -90°, and the fan is the
// centre, 90°, the corners at 45° and -45°, then -90°: five points. Passing all four corners makes
// seven.
void AddRadial(UiMesh& mesh, const UiRect& rect, const UiRect& uv, Color color, const FillSettings& fill) {
  const float start = StartAngle(fill.origin);
  const float sweep = 360.0f * fill.amount;
  const float step = fill.clockwise ? -1.0f : 1.0f;
  const float end = start + step * sweep;
  Vec2 points[8];
  int count = 0;
  points[count++] = rect.center();
  points[count++] = EdgePoint(rect, start);
  // Corners passed on the way, in sweep order; they sit at 45° + k·90°.
  float corner = fill.clockwise ? std::floor((start - 45) / 90) * 90 + 45 : std::ceil((start - 45) / 90) * 90 + 45;
  if (corner == start) corner += step * 90;
  while (count < 7 && (fill.clockwise ? corner > end : corner < end)) {
    points[count++] = EdgePoint(rect, corner);
    corner += step * 90;
  }
  points[count++] = EdgePoint(rect, end);
  mesh.AddFan(points, count, rect, uv, color);
}

}  // namespace

bool TryParse(std::string_view name, FillMethod& out) { return ParseName(name, kMethods, out); }
bool TryParse(std::string_view name, FillOrigin& out) { return ParseName(name, kOrigins, out); }

void AddFilledImage(UiMesh& mesh, const UiRect& rect, const UiRect& uv, Color color, const FillSettings& fill) {
  const float amount = Clamp01(fill.amount);
  if (amount <= 0) return;
  if (amount >= 1) return mesh.AddQuad(rect, uv, color);
  if (fill.method == FillMethod::Radial360) return AddRadial(mesh, rect, uv, color, {fill.method, fill.origin, amount, fill.clockwise});

  UiRect shown = rect;
  // A fill from the Right of a rectangle at x 10, 200 wide, with amount 0.25 is 50 wide and starts
  // at x 160. An origin of the other axis counts as Left or Bottom.
  if (fill.method == FillMethod::Horizontal) {
    shown.width = rect.width * amount;
    if (fill.origin == FillOrigin::Right) shown.x = rect.max().x - shown.width;
  } else {
    shown.height = rect.height * amount;
    if (fill.origin == FillOrigin::Top) shown.y = rect.max().y - shown.height;
  }
  const Vec2 corners[4] = {shown.min(), {shown.max().x, shown.y}, shown.max(), {shown.x, shown.max().y}};
  // The whole rect goes with uv, so the sprite is cut off and not squeezed into the bar.
  mesh.AddFan(corners, 4, rect, uv, color);
}

}  // namespace engine
