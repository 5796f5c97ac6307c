/*
 * Counts contacts since the spawn and despawns the shot once they exceed its allowance.
 */
#include "weapons/PiercingBullet.h"

namespace swarmbreak {

void PiercingBullet::Fields(engine::FieldList<PiercingBullet>& f) {
  f.Include<BulletBaseNew>()
      .Field("isPiercing", &PiercingBullet::isPiercing)
      .Field("piercingCount", &PiercingBullet::piercingCount);
}

void PiercingBullet::OnSpawned() {
  BulletBaseNew::OnSpawned();
  currPiercingCount = 0;
}

void PiercingBullet::OnTriggerEnter(engine::Collider&) {
  if (!isSpawn) return;
  if (isPiercing) {
    // With piercingCount 2 the first and second contacts return below and the third despawns the
    // shot.
    ++currPiercingCount;
    if (piercingCount >= currPiercingCount) return;
  }
  DespawnThis();
}

}  // namespace swarmbreak
