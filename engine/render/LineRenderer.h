#pragma once
#include <SDL2/SDL_rect.h>

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A polyline of two or more points drawn as a band `width` world units wide
// (a beam, a chain of lightning). Points are in world space, or relative to the
// entity (moved, turned and scaled with it) when `useWorldSpace` is off.
class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> positions;
  bool useWorldSpace = true;
  float width = 0.1f;
  Color color = Color::White();

  int positionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int count) { positions.resize(count < 0 ? 0 : count); }
  void SetPosition(int index, Vec3 position);

  bool Prepare(const Camera::Projection& view, RenderSystem& system) override;
  void Emit(SpriteBatch& batch, RenderSystem& system) override;

  static void Fields(FieldList<LineRenderer>& f);

 private:
  std::vector<SDL_FPoint> screen_;
  float halfWidthPixels_ = 0;
};

}  // namespace engine
