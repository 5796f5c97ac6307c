/*
 * Adds timed shooting to the base monster's walk. While there is a target, a due shot leaves the
 * bullet pool and a tween flies it; the flight's end and the monster's despawn both return it
 * through RemoveBullet.
 */
#include "battle/MonsterShoot1.h"

#include <cstdint>

#include "common/StringConst.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/Template.h"
#include "engine/tween/Tweens.h"

namespace swarmbreak {

void MonsterShoot1::Fields(engine::FieldList<MonsterShoot1>& f) {
  f.Include<MonsterBase>()
      .Field("prefabBullet", &MonsterShoot1::prefabBullet)
      .Field("bulletSpeed", &MonsterShoot1::bulletSpeed)
      .Field("bulletTimeLife", &MonsterShoot1::bulletTimeLife)
      .Field("timeIntervalShoot", &MonsterShoot1::timeIntervalShoot);
}

void MonsterShoot1::OnSpawned() {
  MonsterBase::OnSpawned();
  isShoot = true;
}

void MonsterShoot1::OnDespawned() {
  RemoveBullet();
  isShoot = false;
  MonsterBase::OnDespawned();
}

void MonsterShoot1::Update() {
  MonsterBase::Update();
  if (!Target() || !isShoot) return;
  const float now = engine::Time::time();
  // With the defaults the gap must exceed 3 + 1 = 4 seconds, so one flight ends before the next
  // shot overwrites tfBullet.
  if (now - timeRefreshShoot <= timeIntervalShoot + bulletTimeLife) return;
  timeRefreshShoot = now;
  Shoot();
}

engine::TweenId MonsterShoot1::Identity() const { return reinterpret_cast<uintptr_t>(this); }

void MonsterShoot1::Shoot() {
  const engine::Template* bullet = prefabBullet.get();
  if (!bullet) return;
  const engine::Vec3 from = transform().position();
  engine::Entity* shot = world().System<engine::PoolManager>().Spawn(StringConst::POOL_BULLET_NAME, *bullet, from, 0);
  if (!shot) return;
  shot->transform().SetRight(moveDirect.xy());
  tfBullet = shot->ref();
  // moveDirect has length one or zero, so the defaults carry the shot 3 * 1 = 3 units at most.
  engine::Tweens::Move(shot->transform(), from + moveDirect * (bulletSpeed * bulletTimeLife), bulletTimeLife)
      .SetEase(engine::Ease::Linear)
      .SetId(Identity())
      .OnComplete([this] { RemoveBullet(); });
}

void MonsterShoot1::RemoveBullet() {
  auto& pools = world().System<engine::PoolManager>();
  // The shot may already be back in the pool, hence the check; the tween is killed either way, so
  // it cannot go on moving a pooled shot.
  if (engine::Entity* shot = world().Resolve(tfBullet); shot && pools.IsSpawned(StringConst::POOL_BULLET_NAME, *shot))
    pools.Despawn(*shot);
  engine::Tweens::Kill(Identity());
}

}  // namespace swarmbreak
