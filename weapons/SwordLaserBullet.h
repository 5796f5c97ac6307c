#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace engine {
class SpriteRenderer;
}

namespace swarmbreak {

// The look of a sword beam: its width bends toward a narrow, centre or wide
// shape as the weapon turns it, and its texture scrolls along the beam. It
// hurts nobody; the weapon's shots do.
class SwordLaserBullet : public engine::Component {
 public:
  // The beam's shape and scroll, as the beam's material reads them.
  static constexpr std::string_view BlendWeightProperty = "_BlendWeight0";
  static constexpr std::string_view TextureOffsetProperty = "_MainTexOffsetX";
  static constexpr float TextureScrollPerFrame = 0.05f;

  // Negative: narrow; positive: wide; 0: the centre shape.
  void Turn(float state);
  void Update() override;

  static void Fields(engine::FieldList<SwordLaserBullet>& f);

  float curValueBlend = 50;
  float targetBlend = 50;
  float valuePerFrame = 10;
  float maxBlendValue = 150;
  float centerBlendValue = 50;
  float minBlendValue = -50;
  bool disableBlendShape = false;
  engine::SpriteRenderer* beam = nullptr;
  float textureOffsetX = 0;
};

}  // namespace swarmbreak
