/*
 * Keeps a flash listed with its world's render system while it is enabled.
 */
#include "engine/render/ScreenFlash.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// Flashes are drawn in list order, so one enabled again goes over those already listed.
void ScreenFlash::OnEnable() { world().System<RenderSystem>().AddFlash(*this); }

void ScreenFlash::OnDisable() {
  if (auto* system = world().FindSystem<RenderSystem>()) system->RemoveFlash(*this);
}

void ScreenFlash::Fields(FieldList<ScreenFlash>& f) {
  f.Field("color", &ScreenFlash::color).Field("alpha", &ScreenFlash::alpha);
}

}  // namespace engine
