/*
 * Selection places a marker and picks the landing point, the long action's start moves the boss
 * there, and its end settles the boss and fires the bullets. All three steps share aimPos, so the
 * leap goes to the point last recorded and does not follow the hero in flight. The marker is held
 * by reference and reused from jump to jump.
 */
#include "enemies/RocketJump.h"

#include "enemies/ITurnFaceable.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/templates/Template.h"
#include "engine/tween/Tweens.h"

namespace swarmbreak {

void RocketJump::Fields(engine::FieldList<RocketJump>& f) {
  f.Include<EnemyBehavior>()
      .Field("timeFly", &RocketJump::timeFly)
      .Field("prefabAim", &RocketJump::prefabAim)
      .Field("particleExplosions", &RocketJump::particleExplosions)
      .Field("tfFirePoints", &RocketJump::tfFirePoints)
      .Field("prefabBullet", &RocketJump::prefabBullet)
      .Field("lifeTimeBullet", &RocketJump::lifeTimeBullet)
      .Field("bulletSpeed", &RocketJump::bulletSpeed);
}

// Made once, outside the pools, and kept for the boss's life.
engine::Entity* RocketJump::Aim() {
  // A marker that no longer resolves is simply made anew.
  if (engine::Entity* aim = world().Resolve(tfAim)) return aim;
  const engine::Template* authored = prefabAim.get();
  engine::Entity* aim = authored ? authored->Instantiate(world()) : nullptr;
  if (!aim) return nullptr;
  aim->transform().SetPosition(transform().position());
  tfAim = aim->ref();
  return aim;
}

void RocketJump::OnDisable() {
  if (engine::Entity* aim = world().Resolve(tfAim)) aim->SetActive(false);
}

void RocketJump::OnDestroy() {
  if (engine::Entity* aim = world().Resolve(tfAim)) world().Destroy(aim);
  EnemyBehavior::OnDestroy();
}

void RocketJump::Select(Report report) {
  EnemyBehavior::Select(std::move(report));
  if (turnFaceable) turnFaceable->TurnFaceToEnemy();
  PlayAnim(false);
  // Set before the marker is needed, so the leap has a target even when no marker can be made.
  aimPos = HeroPosition();
  engine::Entity* aim = Aim();
  if (!aim) return;
  aim->SetActive(true);
  // The callback resolves a reference because the marker may be destroyed before the tween ends.
  const engine::EntityRef aimRef = aim->ref();
  engine::Tweens::Move(aim->transform(), HeroPosition(), 0.25f).OnComplete([this, aimRef] {
    // The hero may have moved during the 0.25 seconds, so the target is taken again and the marker
    // makes a short correction to it.
    aimPos = HeroPosition();
    if (engine::Entity* shown = world().Resolve(aimRef)) engine::Tweens::Move(shown->transform(), aimPos, 0.05f);
  });
}

void RocketJump::StartLongAction() {
  engine::Tweens::Move(transform(), {aimPos.x, aimPos.y, transform().position().z}, timeFly)
      .SetEase(engine::Ease::Linear);
}

void RocketJump::EndLongAction() {
  if (engine::Entity* aim = world().Resolve(tfAim)) aim->SetActive(false);
  const engine::Vec3 landing{aimPos.x, aimPos.y, transform().position().z};
  // The boss is put exactly on the target even if the tween has not finished; only x and y come
  // from aimPos, so aim (3, 4) with the boss at z -1 lands at (3, 4, -1).
  transform().SetPosition(landing);
  if (particleExplosions) {
    particleExplosions->transform().SetPosition(landing);
    particleExplosions->entity().SetActive(true);
    particleExplosions->Play();
  }
  for (engine::Transform* point : tfFirePoints) {
    if (!point) continue;
    // Fire points supply directions only; the bullets themselves start at the landing point.
    const engine::Vec3 d = Direction(landing, point->position());
    engine::Entity* bullet = SpawnFromPool(prefabBullet, landing, 0);
    if (!bullet) continue;
    // A point right on the landing spot gives no direction to face, so the rotation from the spawn
    // stays.
    if (d.x != 0 || d.y != 0) bullet->transform().SetRight(d.xy());
    StraightShot(*bullet, landing, d, lifeTimeBullet, bulletSpeed);
  }
}

}  // namespace swarmbreak
