/*
 * Spawns bolts one after another, choosing a new target before each. Update opens the cycle and
 * starts a volley routine, which calls FindOpponent, reads the position of the target it left
 * behind, spawns the bolt there and waits before the next pass. Only the entity reference is
 * trusted across that wait; the skill pointer is looked up anew.
 */
#include "weapons/ChainLightningSkill.h"

#include "battle/FindOpponentSystem.h"
#include "common/StringConst.h"
#include "engine/core/Transform.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/Template.h"
#include "shell/SoundController.h"
#include "weapons/WeaponCycle.h"
#include "weapons/TemplateFaults.h"

namespace swarmbreak {

void ChainLightningSkill::Fields(engine::FieldList<ChainLightningSkill>& f) {
  f.Include<SkillBase>().Field("prefabBullet", &ChainLightningSkill::prefabBullet);
}

void ChainLightningSkill::Update() {
  if (!WeaponCycle::IsDue(*this, timeRefresh)) return;
  WeaponCycle::Begin(timeRefresh);
  CreateBullets();
}

void ChainLightningSkill::FindOpponent() {
  target = findOpponentSystem ? findOpponentSystem->GetRandomOpponentInSideCamera() : nullptr;
}

void ChainLightningSkill::CreateBullets() { WeaponCycle::StartVolley(*this, Strikes(world(), entity().ref())); }

engine::Routine ChainLightningSkill::Strikes(engine::World& world, engine::EntityRef self) {
  auto* skill = WeaponCycle::Resume<ChainLightningSkill>(world, self);
  if (!skill) co_return;
  SoundController::Instance()->PlaySound(SOUND_TYPE::SKILL_SATELLITE);
  // The count is read at every strike: a level gained mid-attack lengthens it.
  for (int i = 0; i < skill->CurCountBullet(); ++i) {
    skill->FindOpponent();
    const engine::Template* bolt = skill->prefabBullet.get();
    // A skipped pass uses up one count and adds no wait: with 4 passes and no target on the
    // second, three bolts fall.
    if (!skill->target || !bolt) continue;
    world.System<engine::PoolManager>().Spawn(StringConst::POOL_BULLET_NAME, *bolt, skill->target->position(), 0);
    // Dropped before the wait, because the monster may be gone when the routine resumes.
    skill->target = nullptr;
    co_await engine::WaitRealMs(StrikeGapMs);
    skill = WeaponCycle::Resume<ChainLightningSkill>(world, self);
    if (!skill) co_return;
  }
  // Also reached when no bolt fell; only a failed lookup of the skill leaves without it.
  WeaponCycle::End(skill->timeRefresh);
}

void ChainLightningSkill::ListAuthoringFaults(std::vector<std::string>& faults) const {
  SkillBase::ListAuthoringFaults(faults);
  TemplateFaults::Needs(faults, "prefabBullet", prefabBullet);
}

}  // namespace swarmbreak
