#include "engine/render/AtlasScaler.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

void AtlasScaler::Render() {
  if (!atlas_) return;
  const Camera* camera = Camera::main();
  auto* system = world_.FindSystem<RenderSystem>();
  if (!camera || !system) return;
  const float wanted = camera->ProjectionFor(system->outputSize()).pixelsPerUnit;
  // Rasterising costs tens of milliseconds: only a real change of scale is worth it.
  if (wanted < 1 || std::abs(wanted - atlas_->PixelsPerUnit()) < 0.5f) return;
  atlas_->Rebuild(wanted);
  system->SetAtlas(atlas_);
}

}  // namespace engine
