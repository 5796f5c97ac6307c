/*
 * Moves a shot to its target and ends its flight: leave a blast, restore the scale, hand the shot
 * back. The scale is restored before each despawn so that a pooled shot's next use does not
 * inherit this one's size. Code that may run after the shot has gone holds an EntityRef and acts
 * only if StillOut returns an entity.
 */
#include "weapons/ShotFlight.h"

#include "common/StringConst.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/Template.h"
#include "engine/tween/Tweens.h"
#include "weapons/MainWeaponSkill.h"
#include "weapons/WeaponShots.h"

namespace swarmbreak {

engine::Tween ShotFlight::FlyAndLand(engine::Entity& shot, engine::Vec3 to, float seconds, engine::Ease ease,
                                     engine::Vec3 originScale, const engine::Template* blast, float blastScale) {
  engine::World& world = shot.world();
  const engine::EntityRef flying = shot.ref();
  return engine::Tweens::Move(shot.transform(), to, seconds)
      .SetEase(ease)
      .OnComplete([&world, flying, originScale, blastScale, blast] {
        // The shot may have been despawned before the tween ends, hence the lookup. The world and
        // the blast template are captured by reference and by pointer, so both must outlive the
        // flight.
        engine::Entity* landed = MainWeaponSkill::StillOut(world, flying);
        if (!landed) return;
        // The blast's size derives from the shot's original scale, not its own: a shot scale of 2
        // and a blastScale of 1.5 give 3.
        if (blast) Blast(world, *blast, landed->transform().position(), originScale * blastScale);
        landed->transform().SetLocalScale(originScale);
        WeaponShots::DespawnIfOut(*landed);
      });
}

void ShotFlight::PutBack(const engine::World& world, engine::EntityRef shot, engine::Vec3 originScale) {
  engine::Entity* out = MainWeaponSkill::StillOut(world, shot);
  if (!out) return;
  out->transform().SetLocalScale(originScale);
  WeaponShots::DespawnIfOut(*out);
}

void ShotFlight::Despawn(engine::Entity& shot, engine::Vec3 originScale) {
  shot.transform().SetLocalScale(originScale);
  WeaponShots::DespawnIfOut(shot);
}

engine::Entity* ShotFlight::Blast(engine::World& world, const engine::Template& blast, engine::Vec3 at,
                                  engine::Vec3 scale) {
  engine::Entity* spawned = world.System<engine::PoolManager>().Spawn(StringConst::POOL_BULLET_NAME, blast, at, 0);
  // A zero scale means the blast keeps the size it spawned with.
  if (spawned && !(scale == engine::Vec3{})) spawned->transform().SetLocalScale(scale);
  return spawned;
}

}  // namespace swarmbreak
