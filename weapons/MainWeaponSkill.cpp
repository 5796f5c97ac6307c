/*
 * Gives weapons their shared firing frame, cooldown readings and return of shots to the pool.
 * Shots handed to PutBackLater are listed in lingering_ until their time is up or OnDisable
 * empties the list. Shots sent through FlyTo are not listed; their tween returns them. Both ways
 * end in PutBack, which first checks that the shot is still out.
 */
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

// The weapon's routines have stopped with it; the shots they were to put
// back go now, so none lingers on the field, or out of the pool, for good.
void MainWeaponSkill::OnDisable() {
  SkillBase::OnDisable();
  isEnable = false;
  while (!lingering_.empty()) PutBackNow(lingering_.size() - 1);
}

void MainWeaponSkill::FireOnCycle(float& stamp) {
  if (!owner || !owner->IsAlive() || level < 1) return;
  ShowCycle(stamp);
  if (!WeaponCycle::IsDue(*this, stamp)) return;
  // The cycle is marked as begun before firing, so that the following frames do not start a second
  // volley while this one runs.
  WeaponCycle::Begin(stamp);
  FindOpponent();
  CreateBullets();
}

const engine::Template* MainWeaponSkill::ShotOfLevel(const std::vector<engine::TemplateRef>& shots) const {
  if (level < 1 || level > static_cast<int>(shots.size())) return nullptr;
  return shots[level - 1].get();
}

// At time 12 a stamp of 9.5 shows 2.5; a stamp of +∞ shows −∞.
void MainWeaponSkill::ShowCycle(float stamp) { timeRemaining = engine::Time::time() - stamp; }

void MainWeaponSkill::RestartCoolDownBar() {
  timeCoolDown = CurTimeInterval();
  timeRemaining = 0;
}

void MainWeaponSkill::PlaySound(SOUND_TYPE sound) { SoundController::Instance()->PlaySound(sound); }

engine::Entity* MainWeaponSkill::StillOut(const engine::World& world, engine::EntityRef ref) {
  engine::Entity* shot = world.Resolve(ref);
  // Both tests matter: a pooled shot can still exist after it has gone back.
  return shot && WeaponShots::IsOut(*shot) ? shot : nullptr;
}

namespace {
void PutBack(const engine::World& world, engine::EntityRef ref, engine::Vec3 originScale) {
  engine::Entity* shot = MainWeaponSkill::StillOut(world, ref);
  if (!shot) return;
  // The size is restored before the return, since the weapons take a spawned shot's scale as its
  // original one.
  shot->transform().SetLocalScale(originScale);
  WeaponShots::DespawnIfOut(*shot);
}
}  // namespace

void MainWeaponSkill::PutBackLater(engine::Entity& shot, float seconds, engine::Vec3 originScale) {
  // Listed before the routine starts, so OnDisable can find the shot even if the routine never
  // finishes.
  lingering_.push_back({shot.ref(), originScale});
  StartRoutine(PutBackAfter(seconds, shot.ref()));
}

// The shot is looked up by its identity: shots put back in the meantime
// reorder the list.
engine::Routine MainWeaponSkill::PutBackAfter(float seconds, engine::EntityRef shot) {
  co_await engine::WaitSeconds(seconds);
  // Finding no match is normal: the shot has already been put back.
  for (size_t i = 0; i < lingering_.size(); ++i)
    if (lingering_[i].shot == shot) {
      PutBackNow(i);
      co_return;
    }
}

void MainWeaponSkill::PutBackNow(size_t index) {
  // Copied first, because the last entry then overwrites this slot: removing index 0 from A, B, C
  // leaves C, B.
  const Lingering shot = lingering_[index];
  lingering_[index] = lingering_.back();
  lingering_.pop_back();
  PutBack(world(), shot.shot, shot.originScale);
}

void MainWeaponSkill::FlyTo(engine::Entity& shot, engine::Vec3 target, float seconds, engine::Vec3 originScale) {
  const engine::World& world = shot.world();
  const engine::EntityRef flying = shot.ref();
  engine::Tweens::Move(shot.transform(), target, seconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete([&world, flying, originScale] { PutBack(world, flying, originScale); });
}

}  // namespace swarmbreak
