#pragma once
#include <SDL2/SDL_render.h>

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

// The four screen corners of `sprite` drawn at `drawnSize` world units about
// its pivot, placed by `placement`, tinted by `tint`; true when any of it lies
// inside the view.
bool BuildSpriteQuad(const Sprite& sprite, SDL_Point pageSize, Vec2 drawnSize, const Placement& placement,
                     Color tint, const Camera::Projection& view, SDL_Vertex (&corners)[4]);

}  // namespace engine
