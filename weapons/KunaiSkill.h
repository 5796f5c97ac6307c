#pragma once
#include <limits>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/templates/TemplateRef.h"
#include "weapons/MainWeaponSkill.h"

namespace engine {
class Template;
}

namespace swarmbreak {

// The hero's starting weapon: volleys of kunai thrown at the opponent in view.
// One aim serves the whole volley; each kunai leaves from wherever the hero
// stands at its own step, 100 ms after the one before.
class KunaiSkill : public MainWeaponSkill {
 public:
  void Update() override;
  void FindOpponent() override;
  void CreateBullets() override;
  void LevelUpChange() override;
  void OnLevelupAnySkill(engine::Component* sender, const EventParam& data) override;

  // The kunai template of the current level; none beyond the authored list.
  const engine::Template* CurPrefabBullet() const;

  static void Fields(engine::FieldList<KunaiSkill>& f);

  float timeRefresh = -std::numeric_limits<float>::infinity();
  std::vector<engine::TemplateRef> ListBulletByLevel;
  float lifeTimeBullet = 1;
  float bulletSpeedOrigin = 8;
  float bulletSpeedReal = 8;

 protected:
  // One step of the volley: a single kunai along `aim` from the skill.
  virtual void ThrowStep(const engine::Template& shot, engine::Vec3 aim);
  virtual float StepWaitMs() const { return 100; }
  // A kunai from `from` to `to`, pointed along `aim`.
  void Throw(const engine::Template& shot, engine::Vec3 from, engine::Vec3 to, engine::Vec3 aim);
  engine::Vec3 FlightEnd(engine::Vec3 from, engine::Vec3 aim) const;

 private:
  static engine::Routine Volley(engine::World& world, engine::EntityRef self, engine::Vec3 aim);
};

}  // namespace swarmbreak
