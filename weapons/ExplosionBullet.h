#pragma once
#include "engine/templates/TemplateRef.h"
#include "weapons/BulletBaseNew.h"

namespace swarmbreak {

// A shot that bursts where it touches something: it leaves its blast (a
// "Bullet" of its own, which does the hurting) and is spent.
class ExplosionBullet : public BulletBaseNew {
 public:
  void OnTriggerEnter(engine::Collider& other) override;

  static void Fields(engine::FieldList<ExplosionBullet>& f);

  engine::TemplateRef prefabExplosion;
};

}  // namespace swarmbreak
