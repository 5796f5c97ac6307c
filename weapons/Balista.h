#pragma once
#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRef.h"

namespace engine {
class Transform;
}

namespace swarmbreak {

// A ballista set up on the field: while it stands it turns its bow toward
// the nearest monster within reach and shoots bolts at it, a fan of
// `boltsPerShot` every `fireInterval` seconds.
class Balista : public engine::Component {
 public:
  void Awake() override;
  void OnSpawned() override;
  void Update() override;

  // The nearest monster within `range`, or none.
  engine::Transform* NearestMonster() const;

  static void Fields(engine::FieldList<Balista>& f);

  engine::TemplateRef prefabBullet;  // the bolt
  engine::Transform* bow = nullptr;  // the part that turns to aim; the ballista itself when not authored
  float fireInterval = 0.8f;
  float range = 6;
  float bulletSpeed = 9;
  int boltsPerShot = 1;
  float spreadDegrees = 12;  // between two bolts of a fan
  float lastShot = 0;

 private:
  void Shoot(engine::Vec2 aim);
};

}  // namespace swarmbreak
