#include "enemies/MovingRandomBehavior.h"

#include "enemies/BirdCage.h"
#include "enemies/ITurnFaceable.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "progression/GameDynamicData.h"

namespace swarmbreak {

void MovingRandomBehavior::Fields(engine::FieldList<MovingRandomBehavior>& f) {
  f.Include<EnemyBehavior>().Field("moveSpeed", &MovingRandomBehavior::moveSpeed);
}

void MovingRandomBehavior::Select(Report report) {
  EnemyBehavior::Select(std::move(report));
  PlayAnim(true);
  RandomTarget();
  MoveToTarget();
}

void MovingRandomBehavior::RandomTarget() {
  const BirdCage* cage = GameDynamicData::BirdCage;
  moveTarget = cage ? cage->GetRandomPosAroundPlayer() : transform().position();
  if (turnFaceable) turnFaceable->TurnFaceToPoint(moveTarget);
}

void MovingRandomBehavior::MoveToTarget() {
  const engine::Vec3 from = transform().position();
  const float distance = (moveTarget.xy() - from.xy()).Magnitude();
  const float seconds = moveSpeed > 0 ? distance / moveSpeed : 0;
  engine::Tweens::Move(transform(), {moveTarget.x, moveTarget.y, from.z}, seconds)
      .SetEase(engine::Ease::Linear)
      .SetId(idMove)
      .OnComplete([this] { FinishBehavior(); });
}

// A finish before the walk is over (the boss died) stops the walk; a new
// selection made while FINISH is reported starts its own walk afterwards.
void MovingRandomBehavior::FinishBehavior() {
  if (!isSelected) return;
  engine::Tweens::Kill(idMove);
  EnemyBehavior::FinishBehavior();
}

}  // namespace swarmbreak
