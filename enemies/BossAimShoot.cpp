/*
 * Fires volleys of marked bombs. ShortAction starts a coroutine that picks each target, marks it,
 * waits, and launches a bomb with a flight time worked out from the distance; Explosion shows the
 * blast at the point its caller gives. Marks and blasts are kept as entity references, because a
 * pooled entity may be gone by the time its delay ends.
 */
#include "enemies/BossAimShoot.h"

#include "battle/ViewArea.h"
#include "common/Extensions.h"
#include "enemies/MonsterBombBase.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/templates/Template.h"

namespace swarmbreak {

void BossAimShoot::Fields(engine::FieldList<BossAimShoot>& f) {
  f.Include<EnemyBehavior>()
      .Field("isTargetRandom", &BossAimShoot::isTargetRandom)
      .Field("prefabMark", &BossAimShoot::prefabMark)
      .Field("prefabBullet", &BossAimShoot::prefabBullet)
      .Field("bulletCount", &BossAimShoot::bulletCount)
      .Field("timeExplosion", &BossAimShoot::timeExplosion)
      .Field("prefabExplosion", &BossAimShoot::prefabExplosion)
      .Field("bulletSpeed", &BossAimShoot::bulletSpeed);
}

void BossAimShoot::Select(Report report) {
  EnemyBehavior::Select(std::move(report));
  PlayAnim(false);
}

void BossAimShoot::ShortAction() { StartRoutine(Volley()); }

engine::Routine BossAimShoot::Volley() {
  const engine::Template* bomb = prefabBullet.get();
  // The mark shares the bomb's authored rotation, or 0 when there is no bomb template.
  const float rotation = bomb ? bomb->root().rotation : 0;
  for (int i = 0; i < bulletCount; ++i) {
    const engine::Vec3 target = isTargetRandom ? ViewArea::RandomInsideCam(HeroPosition()) : HeroPosition();
    engine::Entity* mark = SpawnFromPool(prefabMark, target, rotation);
    const engine::EntityRef markRef = mark ? mark->ref() : engine::EntityRef{};
    co_await engine::WaitRealMs(ShotGapMs);
    // The target was fixed before the wait, but the launch point is read after it, so a moving
    // boss fires from where it is now.
    const engine::Vec3 from = transform().position();
    // A target 3 units off at speed 6 takes 0.5 s; a speed of 0 or less gives 0 instead of
    // dividing.
    const float flight = bulletSpeed > 0 ? (target.xy() - from.xy()).Magnitude() / bulletSpeed : 0;
    // Stamped as it is spawned, before its flight can meet the hero.
    engine::Entity* shot = SpawnFromPool(prefabBullet, from, rotation);
    if (auto* flying = shot ? shot->GetComponent<MonsterBombBase>() : nullptr) flying->Init(this, target, flight);
    // The mark stays until twice the flight after the launch.
    Extensions::StartDelayAction(*this, flight, [this, markRef, flight] {
      if (engine::Entity* left = world().Resolve(markRef)) ReturnLater(*left, flight);
    });
  }
}

void BossAimShoot::Explosion(engine::Vec3 target) {
  engine::Entity* blast = SpawnFromPool(prefabExplosion, target, 0);
  const engine::EntityRef blastRef = blast ? blast->ref() : engine::EntityRef{};
  if (blast) Extensions::StartDelayAction(*this, timeExplosion, [this, blastRef] { ReturnIfSpawned(blastRef); });
}

}  // namespace swarmbreak
