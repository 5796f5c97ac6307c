/*
 * Holds at most one live beam in tfLaser: each level change despawns the old one before spawning
 * the next from the skill's position, and switching the skill off despawns it before the base
 * class does its part.
 */
#include "weapons/SkillLaserS.h"

#include "common/StringConst.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/Template.h"
#include "weapons/WeaponShots.h"
#include "weapons/TemplateFaults.h"

namespace swarmbreak {

void SkillLaserS::Fields(engine::FieldList<SkillLaserS>& f) {
  f.Include<SkillBase>().Field("prefabLaser", &SkillLaserS::prefabLaser);
}

void SkillLaserS::LevelUpChange() {
  // A level gained while isDisable is set spawns no beam.
  if (isDisable) return;
  DespawnLaser();
  const engine::Template* prefab = prefabLaser.get();
  if (!prefab) return;
  engine::Entity* beam = world().System<engine::PoolManager>().Spawn(
      StringConst::POOL_BULLET_NAME, *prefab, transform().position(), prefab->root().rotation, &transform());
  if (beam) tfLaser = beam->ref();
}

void SkillLaserS::DisableSkill() {
  DespawnLaser();
  SkillBase::DisableSkill();
}

void SkillLaserS::DespawnLaser() {
  // The reference is cleared even when it no longer resolves, so a second call finds nothing to
  // despawn.
  if (engine::Entity* beam = world().Resolve(tfLaser)) WeaponShots::DespawnIfOut(*beam);
  tfLaser = {};
}

void SkillLaserS::ListAuthoringFaults(std::vector<std::string>& faults) const {
  SkillBase::ListAuthoringFaults(faults);
  TemplateFaults::Needs(faults, "prefabLaser", prefabLaser);
}

}  // namespace swarmbreak
