/*
 * Maps between world, viewport and screen coordinates, and registers the camera with the
 * RenderSystem while it is enabled. Viewport conversions need only the entity's position and
 * viewSize; screen conversions go through a Projection built afresh from the current output size,
 * so they follow a resize or a moved camera at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/templates/FieldCodec.h"

namespace engine {

Camera* Camera::main() {
  if (!World::HasCurrent()) return nullptr;
  RenderSystem* system = World::Current().FindSystem<RenderSystem>();
  return system ? system->mainCamera() : nullptr;
}

void Camera::OnEnable() { world().System<RenderSystem>().AddCamera(*this); }

void Camera::OnDisable() {
  // Looked up without creating it, as the system may already be gone when the camera is disabled.
  if (auto* system = world().FindSystem<RenderSystem>()) system->RemoveCamera(*this);
}

Camera::Projection Camera::ProjectionFor(SDL_Point screen) const {
  Projection p;
  p.centre = transform().position().xy();
  p.viewSize = viewSize;
  // The smaller ratio keeps the whole view visible. A 7 x 14 view on 1080 x 1920 gets min(154.3,
  // 137.1), so it is 960 x 1920 pixels with bars of 60 at the left and right.
  p.pixelsPerUnit = std::min(screen.x / viewSize.x, screen.y / viewSize.y);
  const float w = viewSize.x * p.pixelsPerUnit, h = viewSize.y * p.pixelsPerUnit;
  p.view = {(screen.x - w) * 0.5f, (screen.y - h) * 0.5f, w, h};
  return p;
}

Camera::Projection Camera::projection() const {
  return ProjectionFor(world().System<RenderSystem>().outputSize());
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec2 centre = transform().position().xy();
  return {(world.x - centre.x) / viewSize.x + 0.5f, (world.y - centre.y) / viewSize.y + 0.5f, world.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Vec2 centre = transform().position().xy();
  return {centre.x + (viewport.x - 0.5f) * viewSize.x, centre.y + (viewport.y - 0.5f) * viewSize.y, viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec2 screen = projection().ToScreen(world.xy());
  return {screen.x, screen.y, world.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Projection p = projection();
  // The inverse of Projection::ToScreen; y is subtracted because screen y grows downwards and
  // world y upwards.
  return {p.centre.x + (screen.x - p.view.x - p.view.w * 0.5f) / p.pixelsPerUnit,
          p.centre.y - (screen.y - p.view.y - p.view.h * 0.5f) / p.pixelsPerUnit, screen.z};
}

void Camera::Fields(FieldList<Camera>& f) {
  f.Field("viewSize", &Camera::viewSize).Field("backgroundColor", &Camera::backgroundColor);
}

}  // namespace engine
