#include "weapons/WeaponComponents.h"

#include "battle/EnemyBase.h"
#include "engine/templates/ComponentRegistry.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletBaseNew.h"
#include "weapons/ChestRewardUI.h"
#include "weapons/ChestRewardUI_RV.h"
#include "weapons/ExplosionBullet.h"
#include "weapons/ItemSkillReward.h"
#include "weapons/KatanaS.h"
#include "weapons/KatanaSkill.h"
#include "weapons/KunaiS.h"
#include "weapons/KunaiSkill.h"
#include "weapons/ParticlePlay.h"
#include "weapons/ParticleTrigger.h"
#include "weapons/PiercingBullet.h"
#include "weapons/SkillClaw.h"
#include "weapons/SkillKnife.h"
#include "weapons/SwordLaserBullet.h"
#include "weapons/WeaponHitTable.h"

namespace swarmbreak {

void RegisterWeaponComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Add<BulletBase>("BulletBase");
  registry.Add<BulletBaseNew>("BulletBaseNew");
  registry.Add<PiercingBullet>("PiercingBullet");
  registry.Add<ExplosionBullet>("ExplosionBullet");
  registry.Add<ParticlePlay>("ParticlePlay");
  registry.Add<ParticleTrigger>("ParticleTrigger");
  registry.Add<SwordLaserBullet>("SwordLaserBullet");
  registry.Add<KunaiSkill>("KunaiSkill");
  registry.Add<KunaiS>("KunaiS");
  registry.Add<KatanaSkill>("KatanaSkill");
  registry.Add<KatanaS>("KatanaS");
  registry.Add<SkillKnife>("SkillKnife");
  registry.Add<SkillClaw>("SkillClaw");
  registry.Add<ChestRewardUI>("ChestRewardUI");
  registry.Add<ChestRewardUI_RV>("ChestRewardUI_RV");
  registry.Add<ItemSkillReward>("ItemSkillReward");
  EnemyBase::OnWeaponContact = &WeaponHitTable::OnContact;
  EnemyBase::OnWeaponContactStay = &WeaponHitTable::OnContactStay;
}

}  // namespace swarmbreak
