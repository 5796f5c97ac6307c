#pragma once
#include <vector>

#include "battle/ICoolDown.h"
#include "battle/SkillBase.h"
#include "common/SoundEnums.h"
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRef.h"

namespace engine {
class World;
}  // namespace engine

namespace swarmbreak {

// A weapon the hero's equipment can grant at the start of a run. Besides
// firing on its cycle it shows that cycle to the cooldown bar under the hero:
// the time since its last attack ended (−∞ while one runs), its interval, and
// whether it is the weapon in use (from its first level until it is switched
// off, for instance replaced by its evolution).
class MainWeaponSkill : public SkillBase, public ICoolDown {
 public:
  float TimeRemaining() const override { return timeRemaining; }
  void SetTimeRemaining(float value) override { timeRemaining = value; }
  float TimeCoolDown() const override { return timeCoolDown; }
  void SetTimeCoolDown(float value) override { timeCoolDown = value; }
  bool IsEnable() const override { return isEnable; }
  void SetIsEnable(bool value) override { isEnable = value; }

  void OnDisable() override;

  static void Fields(engine::FieldList<MainWeaponSkill>& f);

  // Resolves the shot behind `ref` when it is still out of "Bullet".
  static engine::Entity* StillOut(const engine::World& world, engine::EntityRef ref);

 protected:
  // The bar reads the time since `stamp`, which is +∞ during an attack.
  void ShowCycle(float stamp);
  // A volley weapon's frame: with the hero alive and the weapon learned, it
  // shows the cycle and, once `stamp` is due, begins a new one, aims and fires.
  void FireOnCycle(float& stamp);
  // The shot of the current level, or none beyond the authored list.
  const engine::Template* ShotOfLevel(const std::vector<engine::TemplateRef>& shots) const;
  // A fresh cycle on the bar at the current interval.
  void RestartCoolDownBar();
  static void PlaySound(SOUND_TYPE sound);
  // `seconds` of game time later, or at once should this weapon be switched
  // off first (a strike ends with its weapon): the shot gets `originScale`
  // back and returns to "Bullet" when still out.
  void PutBackLater(engine::Entity& shot, float seconds, engine::Vec3 originScale);
  // A straight flight at even speed; at its end the shot, when still out
  // (it may have ended itself on a contact), gets `originScale` back and
  // returns to "Bullet".
  static void FlyTo(engine::Entity& shot, engine::Vec3 target, float seconds, engine::Vec3 originScale);

  // The weapon behind `self` once a volley's wait is over: leaving the battle
  // may have destroyed it in the meantime.
  template <class T>
  static T* Find(const engine::World& world, engine::EntityRef self);

 private:
  // A shot waiting for its PutBackLater.
  struct Lingering {
    engine::EntityRef shot;
    engine::Vec3 originScale;
  };
  engine::Routine PutBackAfter(float seconds, engine::EntityRef shot);
  void PutBackNow(size_t index);

  float timeRemaining = 0;
  float timeCoolDown = 0;
  bool isEnable = false;
  std::vector<Lingering> lingering_;
};

}  // namespace swarmbreak

#include "engine/core/Entity.h"
#include "engine/core/World.h"

namespace swarmbreak {

template <class T>
T* MainWeaponSkill::Find(const engine::World& world, engine::EntityRef self) {
  engine::Entity* entity = world.Resolve(self);
  return entity ? entity->GetComponent<T>() : nullptr;
}

}  // namespace swarmbreak
