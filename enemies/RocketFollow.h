#pragma once
#include "enemies/MonsterBulletBase.h"
#include "engine/core/Vector.h"
#include "engine/templates/TemplateRef.h"

namespace engine {
class Rigidbody2D;
}

namespace swarmbreak {

// A homing rocket: it rises from where it was launched, steers towards the
// hero for a while, then flies straight on until it hits or times out.
class RocketFollow : public MonsterBulletBase {
 public:
  void Awake() override;
  void OnSpawned() override;
  void FixedUpdate() override;
  void OnDespawned() override;
  void AfterTrigger() override;

  static void Fields(engine::FieldList<RocketFollow>& f);

  engine::Rigidbody2D* rigidbody = nullptr;
  engine::TemplateRef prefabExplosion;
  float speed = 3.5f;
  float timeFollow = 2;
  float rotateSpeed = 200;
  float timeMoveToActivePoint = 1;
  engine::Vec3 offsetPosActiveFollow{0, 2, 0};
  bool isActive = false;
  bool isEndFollowTime = false;
};

}  // namespace swarmbreak
