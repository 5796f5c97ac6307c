/*
 * Selection schedules all the throws and the finish at once, and each throw then reads the boss's
 * position as it fires. The bullets are moved by tweens that return them to their pool on arrival.
 */
#include "enemies/ThrowItemAroundBehavior.h"

#include "common/Extensions.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace swarmbreak {

void ThrowItemAroundBehavior::Fields(engine::FieldList<ThrowItemAroundBehavior>& f) {
  f.Include<EnemyBehavior>()
      .Field("prefabBullet", &ThrowItemAroundBehavior::prefabBullet)
      .Field("timeBulletAlive", &ThrowItemAroundBehavior::timeBulletAlive)
      .Field("bulletSpeed", &ThrowItemAroundBehavior::bulletSpeed)
      .Field("way", &ThrowItemAroundBehavior::way);
}

void ThrowItemAroundBehavior::Select(Report report) {
  EnemyBehavior::Select(std::move(report));
  PlayAnim(false);
  // With way at 10 the throws come at 0.25, 0.5 and so on up to 2.5 seconds, and the finish is
  // also due at 2.5.
  for (int k = 0; k < way; ++k)
    Extensions::StartDelayAction(*this, static_cast<float>(k + 1) * ThrowGap,
                                 [this, k] { SpawnBullets(transform().position(), k); });
  Extensions::StartDelayAction(*this, static_cast<float>(way) * ThrowGap, [this] { FinishBehavior(); });
}

void ThrowItemAroundBehavior::SpawnBullets(engine::Vec3 start, int k) {
  // For way 10, throws 0 to 4 give 0 to -4 and throws 5 to 9 give 5 to 9.
  const float m = static_cast<float>(k < way / 2 ? -k : k);
  for (const engine::Vec3& d : Direct8()) {
    engine::Entity* bullet = SpawnFromPool(prefabBullet, start);
    if (!bullet) continue;
    // The shift is at right angles to the flight: direction (1, 0) with reach 9 and m 5 ends at
    // start + (9, 5).
    const engine::Vec3 to = start + d * (timeBulletAlive * bulletSpeed) + engine::Vec3(-d.y, d.x, 0) * m;
    const engine::EntityRef shot = bullet->ref();
    engine::Tweens::Move(bullet->transform(), to, timeBulletAlive)
        .SetEase(engine::Ease::Linear)
        .OnComplete([&battle = world(), shot] { ReturnIfSpawned(battle, shot); });
  }
}

}  // namespace swarmbreak
