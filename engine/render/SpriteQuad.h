#pragma once
#include <SDL2/SDL_render.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

namespace engine {

// A 2D affine placement in the world: the images of the local x and y axes
// and of the origin. Rig bones chain these; a plain sprite makes one from its
// transform.
struct Placement {
  Vec2 axisX{1, 0};
  Vec2 axisY{0, 1};
  Vec2 origin;

  // Up is taken square to right exactly, so an unturned sprite stays
  // axis-aligned and the software renderer can copy it as a rectangle.
  static Placement Of(Vec2 position, float rotation, Vec2 scale) {
    const Vec2 facing = Vec2::FromAngle(rotation);
    return {facing * scale.x, Vec2{-facing.y, facing.x} * scale.y, position};
  }
  Vec2 Apply(Vec2 local) const { return origin + axisX * local.x + axisY * local.y; }
  // This placement followed by `child`, given in this one's frame.
  Placement Then(const Placement& child) const {
    return {axisX * child.axisX.x + axisY * child.axisX.y, axisX * child.axisY.x + axisY * child.axisY.y,
            Apply(child.origin)};
  }
};

// Builds the screen quads of one sprite of an atlas page. What depends on
// the sprite alone (its texture points, its reach about the pivot) is worked
// out once, so a particle effect drawing thousands of one sprite pays it once.
class SpriteQuadBuilder {
 public:
  // Draws nothing until made for a sprite.
  SpriteQuadBuilder() = default;
  SpriteQuadBuilder(const Sprite& sprite, SDL_Point pageSize);

  // False for a sprite with no pixels or no page: nothing of it is drawn.
  bool drawable() const { return drawable_; }
  // The sprite's own size in world units.
  Vec2 spriteSize() const { return spriteSize_; }
  // A cheap, generous test made before the quad is built: false only when a
  // sprite drawn at `drawnSize` units, scaled by `scale` and turned any way
  // about `position`, lies wholly outside the view.
  bool MayShow(Vec2 position, Vec2 drawnSize, Vec2 scale, const Camera::Projection& view) const {
    const float reach = (reachX_ * std::abs(drawnSize.x * scale.x) + reachY_ * std::abs(drawnSize.y * scale.y)) *
                            view.pixelsPerUnit +
                        1;
    const Vec2 at = view.ToScreen(position);
    return at.x + reach >= view.view.x && at.x - reach <= view.view.x + view.view.w && at.y + reach >= view.view.y &&
           at.y - reach <= view.view.y + view.view.h;
  }
  // The four screen corners of the sprite drawn at `drawnSize` world units
  // about its pivot, placed by `placement`, tinted by `tint`; true when any
  // of it lies inside the view.
  bool Build(Vec2 drawnSize, const Placement& placement, Color tint, const Camera::Projection& view,
             SDL_Vertex* corners) const;
  // The same quad for a sprite drawn unturned, `side` units square, at
  // `position` (a particle), without the work of turning it: what Build
  // makes for a drawn size of (side, side) and Placement::Of(position, 0, {1, 1}).
  // Its tint is asked of `tintOf` only once the quad is found to show, so a
  // particle off the view costs no colour. Written here so an effect's loop
  // builds its particles without a call for each.
  template <typename TintOf>
  bool BuildUpright(float side, Vec2 position, TintOf tintOf, const Camera::Projection& view,
                    SDL_Vertex* corners) const {
    Vec2 topLeft, bottomRight;
    if (!PlaceUpright(side, position, view, topLeft, bottomRight)) return false;
    const SDL_Color tint = tintOf();
    corners[0] = {{topLeft.x, topLeft.y}, tint, uv_[0]};
    corners[1] = {{bottomRight.x, topLeft.y}, tint, uv_[1]};
    corners[2] = {{bottomRight.x, bottomRight.y}, tint, uv_[2]};
    corners[3] = {{topLeft.x, bottomRight.y}, tint, uv_[3]};
    CutToView(view.view, art_, corners);
    return true;
  }
  bool BuildUpright(float side, Vec2 position, SDL_Color tint, const Camera::Projection& view,
                    SDL_Vertex* corners) const {
    return BuildUpright(side, position, [tint] { return tint; }, view, corners);
  }

 private:
  static bool QuadInsideView(const SDL_FRect& view, const SDL_Vertex* corners) {
    const SDL_FPoint& topLeft = corners[0].position;
    const SDL_FPoint& bottomRight = corners[2].position;
    return topLeft.x >= view.x && topLeft.y >= view.y && bottomRight.x <= view.x + view.w &&
           bottomRight.y <= view.y + view.h;
  }
  static bool QuadBoundsMeetView(const SDL_FRect& view, float minX, float maxX, float minY, float maxY) {
    return maxX >= view.x && minX <= view.x + view.w && maxY >= view.y && minY <= view.y + view.h;
  }
  // The screen corners of the unturned quad at the top left and the bottom
  // right, and whether it meets the view.
  bool PlaceUpright(float side, Vec2 position, const Camera::Projection& view, Vec2& topLeft,
                    Vec2& bottomRight) const {
    if (!drawable_) return false;
    const float left = -pivot_.x * side, right = (1 - pivot_.x) * side;
    const float top = pivot_.y * side, bottom = -(1 - pivot_.y) * side;
    topLeft = view.ToScreen({position.x + left, position.y + top});
    bottomRight = view.ToScreen({position.x + right, position.y + bottom});
    // A square turned by nothing never comes out mirrored, whichever sign its
    // side has: its corners stay in order.
    const float minX = std::min(topLeft.x, bottomRight.x), maxX = std::max(topLeft.x, bottomRight.x);
    const float minY = std::min(topLeft.y, bottomRight.y), maxY = std::max(topLeft.y, bottomRight.y);
    return QuadBoundsMeetView(view.view, minX, maxX, minY, maxY);
  }
  // An upright quad that crosses the view's edge is cut at it (see the
  // definition); the quads wholly inside are told apart here, inline.
  static void CutToView(const SDL_FRect& view, const SDL_Rect& art, SDL_Vertex* corners) {
    if (!QuadInsideView(view, corners)) CutCrossingQuad(view, art, corners);
  }
  static void CutCrossingQuad(const SDL_FRect& view, const SDL_Rect& art, SDL_Vertex* corners);

  // What the quick bound reads first.
  bool drawable_ = false;
  bool hasMirroredCopy_ = false;
  // The farthest the art reaches from its pivot, as a fraction of its size.
  float reachX_ = 0, reachY_ = 0;
  Vec2 spriteSize_;
  Vec2 pivot_;
  SDL_Rect art_{0, 0, 0, 0};
  SDL_FPoint uv_[4]{};
  SDL_FPoint mirroredUv_[4]{};
};

// One quad of `sprite` as SpriteQuadBuilder::Build makes it.
bool BuildSpriteQuad(const Sprite& sprite, SDL_Point pageSize, Vec2 drawnSize, const Placement& placement,
                     Color tint, const Camera::Projection& view, SDL_Vertex (&corners)[4]);

}  // namespace engine
