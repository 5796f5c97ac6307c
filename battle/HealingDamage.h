#pragma once
#include "engine/core/Component.h"
#include "engine/templates/FieldCodec.h"
#include "engine/templates/FieldList.h"

namespace engine {
class TextRenderer;
}

namespace swarmbreak {

// A heal number: pooled in "Props", it shows the amount just healed, drifts up
// and goes back to its pool.
class HealingDamage : public engine::Component {
 public:
  void Awake() override;
  void OnSpawned() override;

  static void Fields(engine::FieldList<HealingDamage>& f);

  engine::TextRenderer* text = nullptr;  // this entity's own when not authored
  float rise = 0.5f;       // units
  float moveTime = 0.4f;   // seconds of game time

 private:
  void ReturnToPool();
};

}  // namespace swarmbreak
