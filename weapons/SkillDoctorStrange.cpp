/*
 * Spawns CurCountBullet copies of the burst at the skill in one go whenever the cycle is due, then
 * closes the cycle in the same update.
 */
#include "weapons/SkillDoctorStrange.h"

#include "engine/templates/Template.h"
#include "weapons/WeaponCycle.h"
#include "weapons/WeaponShots.h"
#include "weapons/TemplateFaults.h"

namespace swarmbreak {

void SkillDoctorStrange::Fields(engine::FieldList<SkillDoctorStrange>& f) {
  f.Include<SkillBase>().Field("prefabAoe", &SkillDoctorStrange::prefabAoe);
}

void SkillDoctorStrange::Update() {
  if (!WeaponCycle::IsDue(*this, timeRefresh)) return;
  CreateBullets();
  // The cycle is closed even when prefabAoe is missing and nothing was spawned, so both cases
  // share one rhythm.
  WeaponCycle::End(timeRefresh);
}

void SkillDoctorStrange::CreateBullets() {
  const engine::Template* prefab = prefabAoe.get();
  if (!prefab) return;
  for (int i = 0; i < CurCountBullet(); ++i) WeaponShots::SpawnAtSkill(*this, *prefab);
}

void SkillDoctorStrange::ListAuthoringFaults(std::vector<std::string>& faults) const {
  SkillBase::ListAuthoringFaults(faults);
  TemplateFaults::Needs(faults, "prefabAoe", prefabAoe);
}

}  // namespace swarmbreak
