#pragma once
#include "engine/core/WorldSystem.h"

namespace engine {

class SpriteAtlas;
class World;

// Keeps the art as sharp as the screen: when the main camera's pixels per
// world unit change (the window was resized, a phone turned), the atlas is
// rasterised again at the new scale before the frame is drawn.
class AtlasScaler : public WorldSystem {
 public:
  explicit AtlasScaler(World& world) : world_(world) {}

  void Watch(SpriteAtlas* atlas) { atlas_ = atlas; }
  int order() const override { return -100; }
  void Render() override;

 private:
  World& world_;
  SpriteAtlas* atlas_ = nullptr;
};

}  // namespace engine
