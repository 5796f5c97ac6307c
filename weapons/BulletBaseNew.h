#pragma once
#include "common/SkillEnums.h"
#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Collider;
}

namespace swarmbreak {

// A shot whose life its weapon ends (or a derived kind, on contact). Its
// collider is on exactly while it is out of the pool.
class BulletBaseNew : public engine::Component {
 public:
  void Awake() override;
  void OnSpawned() override;
  void OnDespawned() override;
  // Back to "Bullet" at unit scale; only while it is still out there.
  virtual void DespawnThis();

  static void Fields(engine::FieldList<BulletBaseNew>& f);

  SkillName skillName = SkillName::NONE;  // which weapon it belongs to, for the reader
  engine::Collider* collider = nullptr;
  bool isSpawn = false;
};

}  // namespace swarmbreak
