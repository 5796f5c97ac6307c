/*
 * Keeps the shape listed with the world's DebugShapes from OnEnable to OnDisable; the drawing
 * happens there.
 */
#include "engine/render/DebugShapeRenderer.h"

#include "engine/core/World.h"
#include "engine/render/DebugShapes.h"

namespace engine {

void DebugShapeRenderer::OnEnable() { world().System<DebugShapes>().Register(*this); }

void DebugShapeRenderer::OnDisable() {
  if (auto* shapes = world().FindSystem<DebugShapes>()) shapes->Unregister(*this);
}

}  // namespace engine
