/*
 * Turns the boss at selection, then spawns one rocket at each pod of the chosen side when the
 * short action arrives; the end of the animation finishes it.
 */
#include "enemies/FireRocketAutomatic.h"

#include "enemies/ITurnFaceable.h"
#include "engine/core/Transform.h"

namespace swarmbreak {

void FireRocketAutomatic::Fields(engine::FieldList<FireRocketAutomatic>& f) {
  f.Include<EnemyBehavior>()
      .Field("firePosL", &FireRocketAutomatic::firePosL)
      .Field("firePosR", &FireRocketAutomatic::firePosR)
      .Field("prefabBullet", &FireRocketAutomatic::prefabBullet);
}

void FireRocketAutomatic::Select(Report report) {
  EnemyBehavior::Select(std::move(report));
  if (turnFaceable) turnFaceable->TurnFaceToEnemy();
  PlayAnim(false);
}

void FireRocketAutomatic::ShortAction() {
  // The side is read at launch, and a boss that cannot turn uses firePosR.
  const bool faceLeft = turnFaceable && turnFaceable->IsFaceLeft();
  // Empty pod slots are skipped.
  for (engine::Transform* pod : faceLeft ? firePosL : firePosR)
    if (pod) SpawnFromPool(prefabBullet, pod->position());
}

}  // namespace swarmbreak
