#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldCodec.h"
#include "engine/templates/FieldList.h"

namespace engine {
class TextRenderer;
}

namespace swarmbreak {

// A damage number: pooled in "Props", it shows the cached text of the damage
// last shown, pops, fades, rises and goes back to its pool.
class FloatingDamage : public engine::Component {
 public:
  static constexpr const char* MissingTextMessage = "Not available damage in DictStringDamage";

  void Awake() override;
  void OnSpawned() override;
  void Update() override;

  static void Fields(engine::FieldList<FloatingDamage>& f);

  engine::TextRenderer* text = nullptr;  // this entity's own when not authored
  engine::Vec3 scaleMax{0.15f, 0.1f, 0.15f};
  float lifeTime = 0.3f;   // seconds of game time on screen
  float delayTime = 0.15f;  // before the fade starts
  float speedMoveUp = 0.5f;  // units per second
  float fadeAlpha = 0.3f;    // where the fade ends
  // The room one number takes, in world units: a number that would land on
  // another one still showing steps up above it.
  engine::Vec2 footprint{0.4f, 0.24f};

 private:
  void ReturnToPool();
  engine::Vec3 ClearOfOtherNumbers(engine::Vec3 at);

  engine::Vec3 originScale_ = engine::Vec3::One();
  engine::Color originColor_;
  float spawnTime_ = 0;
  bool shown_ = false;
};

}  // namespace swarmbreak
