/*
 * Moves the boss about its cage while it drops bombs that burst into eight bullets. The "start"
 * event begins a chain of move tweens, each arrival picking the next target, and each "fire" event
 * throws one bomb. Bombs run on their own timers or tweens, apart from the wander, so they still
 * burst after the behaviour has finished. The wander tweens carry the boss's tween id, and killing
 * that id is what ends the chain.
 */
#include "enemies/DropBombBehavior.h"

#include <algorithm>

#include "common/Extensions.h"
#include "enemies/BirdCage.h"
#include "enemies/ITurnFaceable.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/templates/Template.h"
#include "engine/tween/Tweens.h"
#include "progression/GameDynamicData.h"

namespace swarmbreak {

void DropBombBehavior::Fields(engine::FieldList<DropBombBehavior>& f) {
  f.Include<EnemyBehavior>()
      .Field("isMovingAndAttack", &DropBombBehavior::isMovingAndAttack)
      .Field("moveSpeed", &DropBombBehavior::moveSpeed)
      .Field("prefabBomb", &DropBombBehavior::prefabBomb)
      .Field("isBombAimTarget", &DropBombBehavior::isBombAimTarget)
      .Field("bombSpeed", &DropBombBehavior::bombSpeed)
      .Field("timeBombAlive", &DropBombBehavior::timeBombAlive)
      .Field("timeBulletAlive", &DropBombBehavior::timeBulletAlive)
      .Field("prefabBullet", &DropBombBehavior::prefabBullet)
      .Field("bulletSpeed", &DropBombBehavior::bulletSpeed);
}

void DropBombBehavior::Select(Report report) {
  EnemyBehavior::Select(std::move(report));
  PlayAnim(false);
}

void DropBombBehavior::StartLongAction() {
  if (!isMovingAndAttack) return;
  RandomTarget();
  MoveToTarget();
}

void DropBombBehavior::RandomTarget() {
  // Without a cage the target is the boss's own position, so it stays put while the chain keeps
  // ticking.
  const BirdCage* cage = GameDynamicData::BirdCage;
  moveTarget = cage ? cage->GetRandomPosInsideCage() : transform().position();
  if (turnFaceable) turnFaceable->TurnFaceToPoint(moveTarget);
}

// Wanders from point to point until the tweens are killed.
void DropBombBehavior::MoveToTarget() {
  const engine::Vec3 from = transform().position();
  const float distance = (moveTarget.xy() - from.xy()).Magnitude();
  // A target on the spot still takes a frame, so the wander never spins in place.
  const float seconds = moveSpeed > 0 ? std::max(distance / moveSpeed, 0.05f) : 0.05f;
  // The duration comes from the distance in the plane: 3 units at speed 2 take 1.5 seconds. The
  // boss keeps its own z.
  engine::Tweens::Move(transform(), {moveTarget.x, moveTarget.y, from.z}, seconds)
      .SetEase(engine::Ease::Linear)
      .SetId(BossTweenId())
      .OnComplete([this] {
        RandomTarget();
        MoveToTarget();
      });
}

void DropBombBehavior::ShortAction() {
  engine::Entity* bomb = SpawnFromPool(prefabBomb, transform().position());
  if (!bomb) return;
  const engine::EntityRef bombRef = bomb->ref();
  if (!isBombAimTarget) {
    ReturnLater(*bomb, timeBombAlive);
    // The bomb's own position is read when it bursts; it has not moved.
    const engine::Vec3 at = bomb->transform().position();
    // The spot is captured by value because the bomb is due back in the pool after the same delay,
    // so the burst must not depend on it.
    Extensions::StartDelayAction(*this, timeBombAlive, [this, at] { SpawnBullets(at); });
    return;
  }
  const engine::Vec3 target = HeroPosition();
  const float distance = (target.xy() - bomb->transform().position().xy()).Magnitude();
  // Aims at where the hero stands now and does not follow: 6 units at speed 3 take 2 seconds. The
  // tween is not given the boss's id, so ending the wander leaves the bomb rolling.
  engine::Tweens::Move(bomb->transform(), target, bombSpeed > 0 ? distance / bombSpeed : 0)
      .SetEase(engine::Ease::Linear)
      .OnComplete([this, bombRef] {
        // The bomb is looked up again through its ref, since it may be gone by the time the tween
        // ends; then there is no burst.
        engine::Entity* landed = world().Resolve(bombRef);
        if (!landed) return;
        const engine::Vec3 at = landed->transform().position();
        ReturnIfSpawned(landed);
        SpawnBullets(at);
      });
}

void DropBombBehavior::SpawnBullets(engine::Vec3 start) {
  const engine::Template* bullet = prefabBullet.get();
  if (!bullet) return;
  const engine::Template* bomb = prefabBomb.get();
  const float rotation = bomb ? bomb->root().rotation : 0;
  const engine::Vec3 from{start.x, start.y, 0};
  for (const engine::Vec3& d : Direct8()) {
    engine::Entity* shot = SpawnFromPool(prefabBullet, from, rotation);
    if (shot) StraightShot(*shot, from, d, timeBulletAlive, bulletSpeed);
  }
}

// The guard comes before the kill because the tween id belongs to the whole boss: a late call must
// not stop a move started by another behaviour. The kill comes before the report for the same
// reason, as the report may start the next behaviour.
void DropBombBehavior::FinishBehavior() {
  if (!isSelected) return;
  engine::Tweens::Kill(BossTweenId());
  EnemyBehavior::FinishBehavior();
}

// Every end of an animation of the rig stops the wander, whoever played it.
void DropBombBehavior::AnimationState_End() {
  engine::Tweens::Kill(BossTweenId());
  FinishBehavior();
}

}  // namespace swarmbreak
