#pragma once
#include <SDL2/SDL_render.h>

#include <cstdint>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Vector.h"
#include "engine/core/WorldSystem.h"
#include "engine/render/DebugShapeRenderer.h"

namespace engine {

class World;

// Draws every enabled DebugShapeRenderer through a plain orthographic view:
// 7 x 14 world units around a centre (or a followed entity), fitted into the
// renderer's output and letterboxed on other aspects.
class DebugShapes : public WorldSystem {
 public:
  static constexpr float kViewWidth = 7;
  static constexpr float kViewHeight = 14;

  explicit DebugShapes(World& world) : world_(world) {}

  int order() const override { return 100; }
  void Render() override;

  // Without a renderer (headless without screenshots) nothing is drawn.
  void SetRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }
  void SetViewCentre(Vec2 centre) { centre_ = centre; }
  void Follow(const Entity& target) { follow_ = target.ref(); }
  Vec2 viewCentre() const;

  // Where the world view lands on the output, in pixels.
  SDL_FRect viewport() const;
  Vec2 WorldToScreen(Vec2 world) const;

  // Draws at once in screen pixels: overlays such as the joystick.
  void FillScreenCircle(Vec2 centre, float radius, Color color);

 private:
  friend class DebugShapeRenderer;
  void Register(DebugShapeRenderer& shape);
  void Unregister(DebugShapeRenderer& shape);
  void AddCircle(Vec2 centre, float radius, SDL_Color color);
  void AddRect(Vec2 min, Vec2 max, SDL_Color color);
  void Flush();

  World& world_;
  SDL_Renderer* renderer_ = nullptr;
  Vec2 centre_;
  EntityRef follow_;
  std::vector<DebugShapeRenderer*> shapes_;
  uint64_t nextSequence_ = 1;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
