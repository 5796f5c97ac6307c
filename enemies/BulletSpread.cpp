/*
 * Fires a fan of pooled bullets from the side the boss faces. Select turns the boss to the hero
 * and plays the animation once; its "fire" event brings control to ShortAction, and the end of the
 * animation finishes the behaviour. Facing is read again at each "fire", so a turn in between
 * changes the muzzles used.
 */
#include "enemies/BulletSpread.h"

#include "enemies/ITurnFaceable.h"
#include "engine/core/Transform.h"

namespace swarmbreak {

void BulletSpread::Fields(engine::FieldList<BulletSpread>& f) {
  f.Include<EnemyBehavior>()
      .Field("firePosL", &BulletSpread::firePosL)
      .Field("firePosR", &BulletSpread::firePosR)
      .Field("tfDirectPointL", &BulletSpread::tfDirectPointL)
      .Field("tfDirectPointR", &BulletSpread::tfDirectPointR)
      .Field("prefabBullet", &BulletSpread::prefabBullet)
      .Field("lifeTimeBullet", &BulletSpread::lifeTimeBullet)
      .Field("bulletSpeed", &BulletSpread::bulletSpeed);
}

void BulletSpread::Select(Report report) {
  EnemyBehavior::Select(std::move(report));
  if (turnFaceable) turnFaceable->TurnFaceToEnemy();
  PlayAnim(false);
}

// The model is authored facing left with its muzzles named for the screen
// side they sit on; turned round, the model's right points lie on its left.
void BulletSpread::ShortAction() {
  const bool faceLeft = turnFaceable && turnFaceable->IsFaceLeft();
  const auto& firePoints = faceLeft ? firePosR : firePosL;
  const auto& directPoints = faceLeft ? tfDirectPointR : tfDirectPointL;
  if (firePoints.empty() || !firePoints[0]) return;
  // Every direction is measured from the first muzzle, so all muzzles fire the same parallel fan:
  // 2 muzzles and 3 aiming points give 6 bullets in 3 directions. Without that first muzzle the
  // volley is dropped.
  const engine::Vec3 first = firePoints[0]->position();
  for (engine::Transform* fire : firePoints) {
    if (!fire) continue;
    const engine::Vec3 from = fire->position();
    for (engine::Transform* point : directPoints) {
      if (!point) continue;
      const engine::Vec3 d = Direction(point->position(), first);
      engine::Entity* bullet = SpawnFromPool(prefabBullet, from, 0);
      if (!bullet) continue;
      if (d.x != 0 || d.y != 0) bullet->transform().SetRight(d.xy());
      StraightShot(*bullet, from, d, lifeTimeBullet, bulletSpeed);
    }
  }
}

}  // namespace swarmbreak
