/*
 * Aims at the nearest pooled opponent and sends out bolts that fly by tween, with no per-frame
 * code of their own. Update checks the interval first, then asks NearestMonster for a target,
 * turns the bow and calls Shoot. The interval restarts only once a target is found, so an idle
 * ballista stays ready and fires on the first update that finds one.
 */
#include "weapons/Balista.h"

#include "common/StringConst.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/Template.h"
#include "engine/tween/Tweens.h"
#include "weapons/WeaponShots.h"

namespace swarmbreak {

void Balista::Fields(engine::FieldList<Balista>& f) {
  f.Field("prefabBullet", &Balista::prefabBullet)
      .Field("bow", &Balista::bow)
      .Field("fireInterval", &Balista::fireInterval)
      .Field("range", &Balista::range)
      .Field("bulletSpeed", &Balista::bulletSpeed)
      .Field("boltsPerShot", &Balista::boltsPerShot)
      .Field("spreadDegrees", &Balista::spreadDegrees);
}

void Balista::Awake() {
  // Update uses the bow without a null check, so it has to be set by then.
  if (!bow) bow = &transform();
}

// A ballista just set up shoots at once.
void Balista::OnSpawned() { lastShot = engine::Time::time() - fireInterval; }

void Balista::Update() {
  const float now = engine::Time::time();
  if (now - lastShot < fireInterval) return;
  engine::Transform* target = NearestMonster();
  if (!target) return;
  lastShot = now;
  const engine::Vec2 aim = (target->position() - transform().position()).xy().Normalized();
  bow->SetRight(aim);
  Shoot(aim);
}

// Compares squared distances, which spares the roots: a range of 6 starts `best` at 36, and a
// monster 3 away lowers it to 9. A monster practically on top of the ballista is passed over,
// since it gives no direction to aim in.
engine::Transform* Balista::NearestMonster() const {
  const engine::Vec2 here = transform().position().xy();
  engine::Transform* nearest = nullptr;
  float best = range * range;
  for (engine::Entity* monster : world().System<engine::PoolManager>().Spawned(StringConst::POOL_OPPONENT_NAME)) {
    const float distance = (monster->transform().position().xy() - here).SqrMagnitude();
    if (distance > best || distance < 1e-10f) continue;
    best = distance;
    nearest = &monster->transform();
  }
  return nearest;
}

void Balista::Shoot(engine::Vec2 aim) {
  const engine::Template* prefab = prefabBullet.get();
  if (!prefab) return;
  auto& pools = world().System<engine::PoolManager>();
  const engine::Vec3 from = transform().position();
  const float flight = range / bulletSpeed;
  for (int i = 0; i < boltsPerShot; ++i) {
    // Centres the fan on the aim: at 12 degrees, three bolts turn by -12, 0 and 12, two by -6 and
    // 6.
    const float turn = (static_cast<float>(i) - static_cast<float>(boltsPerShot - 1) / 2) * spreadDegrees;
    const engine::Vec2 way = aim.Rotated(turn);
    engine::Entity* bolt = pools.Spawn(StringConst::POOL_BULLET_NAME, *prefab, from, 0);
    if (!bolt) continue;
    WeaponShots::PointAlong(bolt->transform(), way);
    const engine::World& here = world();
    // The flight's end looks the bolt up by reference, since it may be gone by then.
    const engine::EntityRef flying = bolt->ref();
    engine::Tweens::Move(bolt->transform(), from + engine::Vec3(way * range, 0), flight)
        .SetEase(engine::Ease::Linear)
        .OnComplete([&here, flying] {
          if (engine::Entity* still = here.Resolve(flying)) WeaponShots::DespawnIfOut(*still);
        });
  }
}

}  // namespace swarmbreak
