#pragma once
#include "enemies/EnemyBehavior.h"

namespace swarmbreak {

// The boss wanders its cage ("start") dropping bombs ("fire") that burst
// after a while, or roll to where the hero stood, into eight bullets.
class DropBombBehavior : public EnemyBehavior {
 public:
  void Select(Report action) override;
  void StartLongAction() override;
  void ShortAction() override;
  void FinishBehavior() override;
  void AnimationState_End() override;

  virtual void MoveToTarget();
  virtual void SpawnBullets(engine::Vec3 start);
  virtual void RandomTarget();

  static void Fields(engine::FieldList<DropBombBehavior>& f);

  bool isMovingAndAttack = true;
  float moveSpeed = 2;
  engine::TemplateRef prefabBomb;
  bool isBombAimTarget = false;
  float bombSpeed = 3;
  float timeBombAlive = 2;
  float timeBulletAlive = 1.5f;
  engine::TemplateRef prefabBullet;
  float bulletSpeed = 6;
  engine::Vec3 moveTarget;
};

}  // namespace swarmbreak
