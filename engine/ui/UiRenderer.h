#pragma once
#include <SDL2/SDL_render.h>

#include <memory>

#include "engine/core/Vector.h"
#include "engine/core/WorldSystem.h"
#include "engine/ui/UiFonts.h"
#include "engine/ui/UiPainter.h"

namespace engine {

class Input;
class SpriteAtlas;
class UiSystem;
class World;

// Draws every canvas over the world, in hierarchy order (parents under their
// children, later siblings over earlier ones), once the world has been drawn.
// Without a renderer it draws nothing; layout and presses work regardless.
class UiRenderer : public WorldSystem {
 public:
  // After the world's own drawing.
  static constexpr int kOrder = 1000;

  explicit UiRenderer(World& world);

  int order() const override { return kOrder; }
  void Render() override;

  // The renderer to draw on and its output size in pixels (which may differ
  // from the screen size the pointer is measured in, on dense displays).
  // Hand over null before destroying the renderer: the interface's text
  // textures are released with it.
  void SetRenderer(SDL_Renderer* renderer, Vec2 outputPixels);
  void SetOutputSize(Vec2 outputPixels) { output_ = outputPixels; }
  void SetAtlas(const SpriteAtlas* atlas);

  UiFonts& fonts() { return fonts_; }
  // A label is gone: its text texture can go too.
  void ForgetText(const void* label) {
    if (painter_) painter_->ForgetText(label);
  }

 private:
  void MakePainter();

  World& world_;
  UiSystem& ui_;
  const Input& input_;
  UiFonts fonts_;
  SDL_Renderer* renderer_ = nullptr;
  const SpriteAtlas* atlas_ = nullptr;
  Vec2 output_;
  std::unique_ptr<UiPainter> painter_;
};

}  // namespace engine
