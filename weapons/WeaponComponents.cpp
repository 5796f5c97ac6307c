/*
 * Ties the weapon classes to the rest of the game in one call. It enters each class in the shared
 * component registry under a text key, then points two static hooks of EnemyBase at the weapon hit
 * table. The registrations have to be in place before a template that names one of these
 * components is built, and the hooks before weapon contacts are to have their effect through the
 * table.
 */
#include "weapons/WeaponComponents.h"

#include "battle/EnemyBase.h"
#include "engine/templates/ComponentRegistry.h"
#include "weapons/Balista.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletBaseNew.h"
#include "weapons/ChainLightningS.h"
#include "weapons/ChainLightningSkill.h"
#include "weapons/ChestRewardUI.h"
#include "weapons/ChestRewardUI_RV.h"
#include "weapons/DrillBullet.h"
#include "weapons/DrillBulletRespawn.h"
#include "weapons/DrillSkill.h"
#include "weapons/ExplosionBullet.h"
#include "weapons/GravityFieldSkill.h"
#include "weapons/GroupShield.h"
#include "weapons/ItemSkillReward.h"
#include "weapons/KatanaS.h"
#include "weapons/KatanaSkill.h"
#include "weapons/KunaiS.h"
#include "weapons/KunaiSkill.h"
#include "weapons/MegaMeteorSkill.h"
#include "weapons/ParticlePlay.h"
#include "weapons/ParticleTrigger.h"
#include "weapons/PiercingBullet.h"
#include "weapons/ShieldSkill.h"
#include "weapons/SkillBalista.h"
#include "weapons/SkillClaw.h"
#include "weapons/SkillDoctorStrange.h"
#include "weapons/SkillElement.h"
#include "weapons/SkillKnife.h"
#include "weapons/SkillLaser.h"
#include "weapons/SkillLaserS.h"
#include "weapons/SkillSonicBoom.h"
#include "weapons/SkillStorm.h"
#include "weapons/SkillStormS_2.h"
#include "weapons/StormBullet.h"
#include "weapons/SwordLaserBullet.h"
#include "weapons/WeaponHitTable.h"
// Straight shots and bursts, curved and returning throws.
#include "weapons/BoomerangGroupDirect.h"
#include "weapons/BoomerangSkill.h"
#include "weapons/BottleGasSkill.h"
#include "weapons/BricksSkill.h"
#include "weapons/BulletYoyo.h"
#include "weapons/PathBoomerang.h"
#include "weapons/PathFlight.h"
#include "weapons/RocketSkill.h"
#include "weapons/ShotgunDirect.h"
#include "weapons/ShotgunSkill.h"
#include "weapons/SkillFireball.h"
#include "weapons/SkillLaserS_2.h"
#include "weapons/SkillStormS.h"
#include "weapons/SkillYoyo.h"

namespace swarmbreak {

void RegisterWeaponComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // The key is the name by which templates ask for the class. It is plain text, not derived from
  // the type, so renaming a class leaves the key as it was, while changing the key cuts off the
  // templates that use it. A new component needs its header included above and its own line here.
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
  registry.Add<DrillBullet>("DrillBullet");
  registry.Add<DrillBulletRespawn>("DrillBulletRespawn");
  registry.Add<DrillSkill>("DrillSkill");
  registry.Add<StormBullet>("StormBullet");
  registry.Add<SkillStorm>("SkillStorm");
  // SkillStormS_2 and SkillStormS are separate classes with separate keys; the latter is
  // registered in the group further down. The same holds for SkillLaserS and SkillLaserS_2.
  registry.Add<SkillStormS_2>("SkillStormS_2");
  registry.Add<GroupShield>("GroupShield");
  registry.Add<ShieldSkill>("ShieldSkill");
  registry.Add<GravityFieldSkill>("GravityFieldSkill");
  registry.Add<SkillLaser>("SkillLaser");
  registry.Add<SkillLaserS>("SkillLaserS");
  registry.Add<MegaMeteorSkill>("MegaMeteorSkill");
  registry.Add<ChainLightningSkill>("ChainLightningSkill");
  registry.Add<ChainLightningS>("ChainLightningS");
  registry.Add<SkillElement>("SkillElement");
  registry.Add<SkillSonicBoom>("SkillSonicBoom");
  registry.Add<SkillDoctorStrange>("SkillDoctorStrange");
  registry.Add<SkillBalista>("SkillBalista");
  registry.Add<Balista>("Balista");
  registry.Add<ChestRewardUI>("ChestRewardUI");
  registry.Add<ChestRewardUI_RV>("ChestRewardUI_RV");
  registry.Add<ItemSkillReward>("ItemSkillReward");
  // Straight shots and bursts, curved and returning throws.
  registry.Add<BoomerangGroupDirect>("BoomerangGroupDirect");
  registry.Add<BoomerangSkill>("BoomerangSkill");
  registry.Add<BottleGasSkill>("BottleGasSkill");
  registry.Add<BricksSkill>("BricksSkill");
  registry.Add<BulletYoyo>("BulletYoyo");
  registry.Add<PathBoomerang>("PathBoomerang");
  registry.Add<PathFlight>("PathFlight");
  registry.Add<RocketSkill>("RocketSkill");
  registry.Add<ShotgunDirect>("ShotgunDirect");
  registry.Add<ShotgunSkill>("ShotgunSkill");
  registry.Add<SkillFireball>("SkillFireball");
  registry.Add<SkillLaserS_2>("SkillLaserS_2");
  registry.Add<SkillStormS>("SkillStormS");
  registry.Add<SkillYoyo>("SkillYoyo");
  // The hook is a static member, so one assignment serves all enemies, including those that
  // already exist. It handles the first touch.
  EnemyBase::OnWeaponContact = &WeaponHitTable::OnContact;
  // Lasting touches go through a table of their own. The bottle gas and gravity field tags have
  // rows only there, so without this hook they would deal no damage through the hit table.
  EnemyBase::OnWeaponContactStay = &WeaponHitTable::OnContactStay;
}

}  // namespace swarmbreak
