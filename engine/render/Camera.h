#pragma once
#include <SDL2/SDL_rect.h>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldList.h"

namespace engine {

// The orthographic view of the world: `viewSize` world units centred on the
// entity, fitted whole into the screen and letterboxed on other aspects.
// Viewport points run 0..1 across the view with the origin at the bottom left;
// screen points are pixels of the output with the origin at the top left.
class Camera : public Component {
 public:
  // Where world units land on the screen for one frame.
  struct Projection {
    Vec2 centre;
    Vec2 viewSize;
    float pixelsPerUnit = 1;
    SDL_FRect view{0, 0, 0, 0};  // the view's rectangle on the screen, in pixels

    Vec2 ToScreen(Vec2 world) const {
      return {view.x + view.w * 0.5f + (world.x - centre.x) * pixelsPerUnit,
              view.y + view.h * 0.5f - (world.y - centre.y) * pixelsPerUnit};
    }
  };

  Vec2 viewSize{7, 14};
  Color backgroundColor{0.12f, 0.12f, 0.14f, 1};

  // The first enabled camera of the current world, or null.
  static Camera* main();

  void OnEnable() override;
  void OnDisable() override;

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;

  // Screen pixels per world unit: the scale sprites and glyphs are rasterised at.
  float pixelsPerUnit() const { return projection().pixelsPerUnit; }
  Projection projection() const;
  // The projection onto an output of `screen` pixels.
  Projection ProjectionFor(SDL_Point screen) const;

  static void Fields(FieldList<Camera>& f);
};

}  // namespace engine
