/*
 * Keeps a renderer listed with its world's render system while it is enabled.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// Enabling again takes a new sequence number, so the renderer then draws after those equal in
// layer, order and height.
void Renderer::OnEnable() { world().System<RenderSystem>().AddRenderer(*this); }

void Renderer::OnDisable() {
  if (auto* system = world().FindSystem<RenderSystem>()) system->RemoveRenderer(*this);
}

void Renderer::Fields(FieldList<Renderer>& f) {
  f.Field("sortingLayer", &Renderer::sortingLayer)
      .Field("sortingOrder", &Renderer::sortingOrder)
      .Field("sortByHeight", &Renderer::sortByHeight);
}

}  // namespace engine
