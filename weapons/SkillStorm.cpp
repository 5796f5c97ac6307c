/*
 * Keeps one roaming storm alive and replaces it whenever the hero's skills change. Both level-up
 * hooks lead to RecreateStorm, which despawns the old storm, works out scale and heading, spawns
 * the new one and hands it this skill. StormBullet calls RecreateStorm as well when it strays, so
 * the method can run from inside the storm it despawns.
 */
#include "weapons/SkillStorm.h"

#include "battle/FindOpponentSystem.h"
#include "engine/core/World.h"
#include "engine/templates/Template.h"
#include "weapons/BulletStats.h"
#include "weapons/StormBullet.h"
#include "weapons/WeaponShots.h"
#include "weapons/TemplateFaults.h"

namespace swarmbreak {

void SkillStorm::Fields(engine::FieldList<SkillStorm>& f) {
  f.Include<SkillBase>().Field("prefabBullet", &SkillStorm::prefabBullet);
}

void SkillStorm::LevelUpChange() { RecreateStorm(); }

void SkillStorm::OnLevelupAnySkill(engine::Component*, const EventParam&) { RecreateStorm(); }

// Without a monster the storm sets off up and to the right.
void SkillStorm::FindOpponent() {
  mainDirect = findOpponentSystem ? findOpponentSystem->GetRandomDirectionToOpponent(transform().position())
                                  : engine::Vec3{};
  if (mainDirect.xy().SqrMagnitude() == 0) mainDirect = {0.7f, 0.7f, 0};
}

void SkillStorm::SetDisable() {
  DespawnStorm();
  SkillBase::SetDisable();
}

engine::Entity* SkillStorm::Storm() const {
  engine::Entity* storm = world().Resolve(tfStorm);
  // A reference may still resolve after its storm went back to the pool, so only one that is out
  // counts; this keeps DespawnStorm from returning it twice.
  return storm && WeaponShots::IsOut(*storm) ? storm : nullptr;
}

void SkillStorm::DespawnStorm() {
  if (engine::Entity* storm = Storm()) {
    if (auto* shot = storm->GetComponent<BulletBase>()) shot->DespawnThis();
    else WeaponShots::DespawnIfOut(*storm);
  }
  tfStorm = {};
}

void SkillStorm::RecreateStorm() {
  DespawnStorm();
  const engine::Template* prefab = prefabBullet.get();
  // Checked after the despawn, so an unlearned skill or one without a template ends up with no
  // storm.
  if (level < 1 || !prefab) return;
  bulletScaleReal = BulletStats::Scale(*this);
  // The heading must be drawn before Init below, which copies mainDirect into the storm.
  FindOpponent();
  engine::Entity* storm = WeaponShots::SpawnAtSkill(*this, *prefab);
  if (!storm) return;
  storm->transform().SetLocalScale(prefab->root().scale * bulletScaleReal);
  if (auto* shot = storm->GetComponent<StormBullet>()) shot->Init(this);
  tfStorm = storm->ref();
}

void SkillStorm::ListAuthoringFaults(std::vector<std::string>& faults) const {
  SkillBase::ListAuthoringFaults(faults);
  TemplateFaults::Needs(faults, "prefabBullet", prefabBullet);
}

}  // namespace swarmbreak
