#include "weapons/MainWeaponSkill.h"

#include "engine/core/Clock.h"
#include "engine/tween/Tweens.h"
#include "weapons/WeaponShots.h"
#include "shell/SoundController.h"

namespace swarmbreak {

void MainWeaponSkill::Fields(engine::FieldList<MainWeaponSkill>& f) { f.Include<SkillBase>(); }

void MainWeaponSkill::OnDisable() {
  SkillBase::OnDisable();
  isEnable = false;
}

void MainWeaponSkill::ShowCycle(float stamp) { timeRemainning = engine::Time::time() - stamp; }

void MainWeaponSkill::RestartCoolDownBar() {
  timeCoolDown = CurTimeInterval();
  timeRemainning = 0;
}

void MainWeaponSkill::PlaySound(SOUND_TYPE sound) { SoundController::Instance()->PlaySound(sound); }

void MainWeaponSkill::FlyTo(engine::Entity& shot, engine::Vec3 target, float seconds, engine::Vec3 originScale) {
  engine::World& world = shot.world();
  const engine::EntityRef flying = shot.ref();
  engine::Tweens::Move(shot.transform(), target, seconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete([&world, flying, originScale] {
        engine::Entity* landed = world.Resolve(flying);
        if (!landed || !WeaponShots::IsOut(*landed)) return;
        landed->transform().SetLocalScale(originScale);
        WeaponShots::DespawnIfOut(*landed);
      });
}

}  // namespace swarmbreak
