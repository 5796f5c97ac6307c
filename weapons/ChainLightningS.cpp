/*
 * Runs an attack that fixes one position and strikes it repeatedly. Update starts a volley when
 * the cycle is due; the volley is a routine that aims once through FindOpponent, which leaves the
 * spot in monsterPos, and then spawns every bolt there. The routine can outlive its skill, so it
 * holds an entity reference and looks the skill up again after each wait.
 */
#include "weapons/ChainLightningS.h"

#include "battle/FindOpponentSystem.h"
#include "common/StringConst.h"
#include "engine/core/Transform.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/Template.h"
#include "shell/SoundController.h"
#include "weapons/WeaponCycle.h"
#include "weapons/TemplateFaults.h"

namespace swarmbreak {

void ChainLightningS::Fields(engine::FieldList<ChainLightningS>& f) {
  f.Include<SkillBase>()
      .Field("prefabBullet", &ChainLightningS::prefabBullet)
      .Field("prefabBullet2", &ChainLightningS::prefabBullet2)
      .Field("selectMonster", &ChainLightningS::selectMonster);
}

void ChainLightningS::Update() {
  if (!WeaponCycle::IsDue(*this, timeRefresh)) return;
  WeaponCycle::Begin(timeRefresh);
  CreateBullets();
}

void ChainLightningS::FindOpponent() {
  if (!findOpponentSystem) {
    // Clearing the spot keeps a volley from reusing the place the last one aimed at.
    monsterPos = {};
    return;
  }
  // With selectMonster set, or with nobody found on screen, the position comes from
  // GetPosFirstOpponent instead.
  engine::Transform* onScreen = selectMonster ? nullptr : findOpponentSystem->GetRandomOpponentInSideCamera();
  monsterPos = onScreen ? onScreen->position() : findOpponentSystem->GetPosFirstOpponent();
}

void ChainLightningS::CreateBullets() { WeaponCycle::StartVolley(*this, Strikes(world(), entity().ref())); }

// A spot at the very origin stands for no monster at all.
engine::Routine ChainLightningS::Strikes(engine::World& world, engine::EntityRef self) {
  auto* skill = WeaponCycle::Resume<ChainLightningS>(world, self);
  if (!skill) co_return;
  SoundController::Instance()->PlaySound(SOUND_TYPE::SKILL_SATELLITE_S);
  skill->FindOpponent();
  // Read once, so the length of a volley is settled at its start: a count of 3 strikes at 0, 600
  // and 1200 ms.
  const int count = skill->CurCountBullet();
  for (int i = 0; i < count; ++i) {
    if (skill->monsterPos.xy().SqrMagnitude() < 1e-10f) continue;
    if (i == 0) {
      skill->Strike(skill->prefabBullet);
      continue;
    }
    co_await engine::WaitRealMs(FollowUpGapMs);
    // The skill may have gone during the wait, so the old pointer must not be used before this
    // lookup.
    skill = WeaponCycle::Resume<ChainLightningS>(world, self);
    if (!skill) co_return;
    skill->Strike(skill->prefabBullet2);
  }
  WeaponCycle::End(skill->timeRefresh);
}

void ChainLightningS::Strike(const engine::TemplateRef& bolt) {
  if (const engine::Template* prefab = bolt.get())
    world().System<engine::PoolManager>().Spawn(StringConst::POOL_BULLET_NAME, *prefab, monsterPos, 0);
}

void ChainLightningS::ListAuthoringFaults(std::vector<std::string>& faults) const {
  SkillBase::ListAuthoringFaults(faults);
  TemplateFaults::Needs(faults, "prefabBullet", prefabBullet);
  TemplateFaults::Needs(faults, "prefabBullet2", prefabBullet2);
}

}  // namespace swarmbreak
