/*
 * Walks the draw list that UiSystem gathers and has each graphic draw itself through one shared
 * painter, switching canvas and clip only where they change between items. The painter exists only
 * while there is a renderer, and setting a renderer or an atlas builds a new one. Layout runs
 * again before drawing, so the list is never left over from the frame's earlier pass.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {

UiRenderer::UiRenderer(World& world)
    : world_(world), ui_(world.System<UiSystem>()), input_(world.System<Input>()) {}

void UiRenderer::SetRenderer(SDL_Renderer* renderer, Vec2 outputPixels) {
  renderer_ = renderer;
  output_ = outputPixels;
  MakePainter();
}

void UiRenderer::SetAtlas(const SpriteAtlas* atlas) {
  atlas_ = atlas;
  if (renderer_) MakePainter();
}

void UiRenderer::MakePainter() {
  painter_ = renderer_ ? std::make_unique<UiPainter>(renderer_, atlas_, fonts_) : nullptr;
  // Where the world draws on the same renderer, the two share its copies of the pages.
  RenderSystem* world = world_.FindSystem<RenderSystem>();
  if (painter_ && world && world->renderer() == renderer_) painter_->SharePageCopies(&world->softwareSubmitter());
}

void UiRenderer::Render() {
  if (!painter_) return;
  ui_.Layout();
  // A resized window resizes the renderer's output with it.
  int w = 0, h = 0;
  if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0)
    output_ = {static_cast<float>(w), static_cast<float>(h)};
  const Vec2 screen = input_.screenSize();
  // Output pixels per screen unit: an output 2000 wide over a screen 1000 wide gives 2. A screen
  // size of zero falls back to 1.
  const Vec2 outputPerScreen{screen.x > 0 ? output_.x / screen.x : 1, screen.y > 0 ? output_.y / screen.y : 1};
  const Canvas* canvas = nullptr;
  const UiRect* clip = nullptr;
  for (const UiSystem::DrawItem& item : ui_.drawList()) {
    if (item.canvas != canvas) {
      canvas = item.canvas;
      painter_->Begin(*canvas, outputPerScreen);
      clip = nullptr;
    }
    const UiRect* wanted = item.clipped ? &item.clip : nullptr;
    // Items carry their own copies of a clip, so equal rectangles at different addresses must be
    // compared by value.
    if (wanted != clip && !(wanted && clip && *wanted == *clip)) {
      painter_->SetClip(wanted);
      clip = wanted;
    }
    item.graphic->Draw(*painter_, item.tint);
  }
  if (clip) painter_->SetClip(nullptr);
}

}  // namespace engine
