#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Collider;
}

namespace swarmbreak {

class SkillBase;

// A lingering area a skill lays down. With `isDuringDamage` it keeps touching
// (the monsters' lasting-contact hits do the hurting); without, it takes
// part in one contact and then switches its collider off.
class ParticleTrigger : public engine::Component {
 public:
  // Creation: finds the collider and records the authored scale.
  void Awake() override;
  // Sized by the skill's bullet scale, collider on.
  virtual void Init(SkillBase* skill);
  void OnTriggerEnter(engine::Collider& other) override;
  void OnDespawned() override;

  static void Fields(engine::FieldList<ParticleTrigger>& f);

  SkillBase* owner = nullptr;
  engine::Collider* collider = nullptr;
  engine::Vec3 originScale = engine::Vec3::One();
  bool isDuringDamage = false;
};

}  // namespace swarmbreak
