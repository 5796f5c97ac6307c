/*
 * Runs a timed volley of ground pounds as a coroutine. Update begins the cycle, plays the sound
 * once and starts Quake, which calls Pound, waits and repeats, then ends the cycle. Pound spawns
 * the boom and, when isSpawnBullet is set, a pair of opposite waves that a tween carries off and
 * despawns. Booms and waves share bulletScaleReal, refreshed at each level-up event.
 */
#include "weapons/SkillSonicBoom.h"

#include "common/StringConst.h"
#include "engine/core/Transform.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/Template.h"
#include "engine/tween/Tweens.h"
#include "shell/SoundController.h"
#include "weapons/BulletStats.h"
#include "weapons/WeaponCycle.h"
#include "weapons/WeaponShots.h"
#include "weapons/TemplateFaults.h"

namespace swarmbreak {

void SkillSonicBoom::Fields(engine::FieldList<SkillSonicBoom>& f) {
  f.Include<SkillBase>()
      .Field("prefabBoom", &SkillSonicBoom::prefabBoom)
      .Field("isSpawnBullet", &SkillSonicBoom::isSpawnBullet)
      .Field("prefabBullet", &SkillSonicBoom::prefabBullet);
}

void SkillSonicBoom::OnLevelupAnySkill(engine::Component*, const EventParam&) { bulletScaleReal = BulletStats::Scale(*this); }

void SkillSonicBoom::Update() {
  if (!WeaponCycle::IsDue(*this, timeRefresh)) return;
  WeaponCycle::Begin(timeRefresh);
  SoundController::Instance()->PlaySound(SOUND_TYPE::SKILL_QUAKE);
  CreateBullets();
}

void SkillSonicBoom::CreateBullets() { WeaponCycle::StartVolley(*this, Quake(world(), entity().ref())); }

// Takes an entity reference rather than the skill itself, because the skill may be gone by the
// time a wait is over. The count is read once, so a change to it mid-volley first shows in the
// next one. The wait also follows the last pound: with a count of 3 the pounds fall at 0, 350 and
// 700 ms and the cycle ends at about 1050 ms.
engine::Routine SkillSonicBoom::Quake(engine::World& world, engine::EntityRef self) {
  auto* skill = WeaponCycle::Resume<SkillSonicBoom>(world, self);
  if (!skill) co_return;
  const int count = skill->CurCountBullet();
  for (int i = 0; i < count; ++i) {
    skill->Pound();
    co_await engine::WaitRealMs(PoundGapMs);
    // The pointer from before the wait must not be used again; a skill that can't be resumed ends
    // the volley without reaching End.
    skill = WeaponCycle::Resume<SkillSonicBoom>(world, self);
    if (!skill) co_return;
  }
  WeaponCycle::End(skill->timeRefresh);
}

void SkillSonicBoom::Pound() {
  if (const engine::Template* boom = prefabBoom.get()) {
    if (engine::Entity* quake = WeaponShots::SpawnAtSkill(*this, *boom))
      quake->transform().SetLocalScale(boom->root().scale * bulletScaleReal);
  }
  if (!isSpawnBullet) return;
  SendWave(1);
  SendWave(-1);
}

void SkillSonicBoom::SendWave(float upward) {
  const engine::Template* prefab = prefabBullet.get();
  if (!prefab) return;
  engine::Entity* wave = WeaponShots::SpawnAtSkill(*this, *prefab);
  if (!wave) return;
  WeaponShots::PointAlong(wave->transform(), {0, upward});
  wave->transform().SetLocalScale(prefab->root().scale * bulletScaleReal);
  const engine::World& here = world();
  // The tween outlives this call, so it keeps a reference to resolve at the end rather than a
  // pointer to a wave that may have gone by then.
  const engine::EntityRef going = wave->ref();
  engine::Tweens::Move(wave->transform(), transform().position() + engine::Vec3{0, upward * WaveReach, 0}, WaveSeconds)
      .OnComplete([&here, going] {
        if (engine::Entity* still = here.Resolve(going)) WeaponShots::DespawnIfOut(*still);
      });
}

void SkillSonicBoom::ListAuthoringFaults(std::vector<std::string>& faults) const {
  SkillBase::ListAuthoringFaults(faults);
  TemplateFaults::Needs(faults, "prefabBoom", prefabBoom);
  // The wave template is required only when waves are sent.
  if (isSpawnBullet) TemplateFaults::Needs(faults, "prefabBullet", prefabBullet);
}

}  // namespace swarmbreak
