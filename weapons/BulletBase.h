#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Collider;
}

namespace swarmbreak {

class SkillBase;

// A shot that ends at its first contact. Its weapon spawns it from "Bullet"
// and calls Init; the shot then carries the skill's speed and scale until it
// is spent, when it goes back to the pool as it came out.
class BulletBase : public engine::Component {
 public:
  // Creation: the collider stays off until the shot is spawned.
  void Awake() override;
  void OnSpawned() override;
  void OnDespawned() override;
  virtual void Init(SkillBase* owner);
  // Records the scale it came out with and grows by the skill's bullet scale.
  virtual void ScaleBySkill();
  void OnTriggerEnter(engine::Collider& other) override;
  // Spends the shot once: later calls (contact and flight end in the same
  // step) do nothing.
  virtual void DespawnThis();

  static void Fields(engine::FieldList<BulletBase>& f);

  SkillBase* owner = nullptr;
  float speed = 5;
  float curSpeed = 5;
  bool isActive = false;
  engine::Vec3 originScale = engine::Vec3::One();
  engine::Collider* collider = nullptr;
};

}  // namespace swarmbreak
