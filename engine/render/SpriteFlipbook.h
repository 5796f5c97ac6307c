#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

// Cycles the sprite of the SpriteRenderer on its entity through `frames`
// (a slime's squash, a bat's wing beat), each pool spawn starting afresh.
class SpriteFlipbook : public Component {
 public:
  std::vector<SpriteName> frames;
  float framesPerSecond = 4;

  void OnEnable() override;
  void Update() override;

  static void Fields(FieldList<SpriteFlipbook>& f);

 private:
  SpriteRenderer* renderer_ = nullptr;
  float time_ = 0;
  int shown_ = -1;
};

}  // namespace engine
