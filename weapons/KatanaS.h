#pragma once
#include "engine/core/Routine.h"
#include "engine/templates/TemplateRef.h"
#include "weapons/MainWeaponSkill.h"

namespace swarmbreak {

// The evolved sword: one lasting whirl of blades around the hero each cycle.
// It has a single level: learning it again only switches it on. The whirl
// ends itself; the weapon waits out its life before the cycle goes on.
class KatanaS : public MainWeaponSkill {
 public:
  void Update() override;
  void CreateBullets() override;
  void LevelUp() override;
  void OnLevelupAnySkill(engine::Component* sender, const EventParam& data) override;

  static void Fields(engine::FieldList<KatanaS>& f);

  engine::TemplateRef prefabBullet;
  float bulletLifeTime = 0.5f;
  float timeRefresh = 0;

 private:
  static engine::Routine Attack(engine::World& world, engine::EntityRef self);
};

}  // namespace swarmbreak
