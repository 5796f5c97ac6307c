#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldList.h"

namespace engine {
class SpriteRenderer;
}

namespace swarmbreak {

// The chapter's background, a flat picture far larger than the arena that
// lies behind the floor tiles.
class EnvironmentSystem : public engine::Component {
 public:
  // A little more than the camera shows; the background rides with the camera.
  static constexpr engine::Vec2 BackgroundSize{7.5f, 14.5f};  // world units

  void Awake() override;
  void Start() override;

  static void Fields(engine::FieldList<EnvironmentSystem>& f);

  engine::SpriteRenderer* rendererBG = nullptr;  // this entity's own when not authored
};

}  // namespace swarmbreak
