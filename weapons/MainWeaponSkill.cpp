#include "weapons/MainWeaponSkill.h"

#include "battle/MainCharacter.h"
#include "engine/core/Clock.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tweens.h"
#include "weapons/WeaponCycle.h"
#include "weapons/WeaponShots.h"
#include "shell/SoundController.h"

namespace swarmbreak {

void MainWeaponSkill::Fields(engine::FieldList<MainWeaponSkill>& f) { f.Include<SkillBase>(); }

void MainWeaponSkill::OnDisable() {
  SkillBase::OnDisable();
  isEnable = false;
}

void MainWeaponSkill::FireOnCycle(float& stamp) {
  if (!owner || !owner->IsAlive() || level < 1) return;
  ShowCycle(stamp);
  if (!WeaponCycle::IsDue(*this, stamp)) return;
  WeaponCycle::Begin(stamp);
  FindOpponent();
  CreateBullets();
}

const engine::Template* MainWeaponSkill::ShotOfLevel(const std::vector<engine::TemplateRef>& shots) const {
  if (level < 1 || level > static_cast<int>(shots.size())) return nullptr;
  return shots[level - 1].get();
}

void MainWeaponSkill::ShowCycle(float stamp) { timeRemaining = engine::Time::time() - stamp; }

void MainWeaponSkill::RestartCoolDownBar() {
  timeCoolDown = CurTimeInterval();
  timeRemaining = 0;
}

void MainWeaponSkill::PlaySound(SOUND_TYPE sound) { SoundController::Instance()->PlaySound(sound); }

engine::Entity* MainWeaponSkill::StillOut(const engine::World& world, engine::EntityRef ref) {
  engine::Entity* shot = world.Resolve(ref);
  return shot && WeaponShots::IsOut(*shot) ? shot : nullptr;
}

namespace {
void PutBack(const engine::World& world, engine::EntityRef ref, engine::Vec3 originScale) {
  engine::Entity* shot = MainWeaponSkill::StillOut(world, ref);
  if (!shot) return;
  shot->transform().SetLocalScale(originScale);
  WeaponShots::DespawnIfOut(*shot);
}

// A routine of its own rather than a delayed call: what it carries would not
// fit a call's small buffer, and every shot of every volley comes this way.
engine::Routine PutBackAfter(float seconds, const engine::World& world, engine::EntityRef ref,
                             engine::Vec3 originScale) {
  co_await engine::WaitSeconds(seconds);
  PutBack(world, ref, originScale);
}
}  // namespace

void MainWeaponSkill::PutBackLater(engine::Entity& shot, float seconds, engine::Vec3 originScale) {
  StartRoutine(PutBackAfter(seconds, world(), shot.ref(), originScale));
}

void MainWeaponSkill::FlyTo(engine::Entity& shot, engine::Vec3 target, float seconds, engine::Vec3 originScale) {
  const engine::World& world = shot.world();
  const engine::EntityRef flying = shot.ref();
  engine::Tweens::Move(shot.transform(), target, seconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete([&world, flying, originScale] { PutBack(world, flying, originScale); });
}

}  // namespace swarmbreak
