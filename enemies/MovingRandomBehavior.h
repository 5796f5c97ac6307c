#pragma once
#include "enemies/EnemyBehavior.h"
#include "engine/tween/TweenId.h"

namespace swarmbreak {

// The boss walks to a random point near the hero inside its cage.
class MovingRandomBehavior : public EnemyBehavior {
 public:
  void Select(Report action) override;
  void FinishBehavior() override;

  static void Fields(engine::FieldList<MovingRandomBehavior>& f);

  float moveSpeed = 2;
  engine::TweenId idMove = "moveidboss";
  engine::Vec3 moveTarget;

 protected:
  // It never listens to the end of animations: its walk ends it.
  void SubscribeAnimationEnd() override {}

 private:
  void RandomTarget();
  void MoveToTarget();
};

}  // namespace swarmbreak
