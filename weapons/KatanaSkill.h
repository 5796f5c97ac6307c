#pragma once
#include "engine/core/Routine.h"
#include "engine/templates/TemplateRef.h"
#include "weapons/MainWeaponSkill.h"

namespace swarmbreak {

// Sword slashes around the hero: each attack cuts alternately in front of
// the hero and behind it, 200 ms apart, taking the facing afresh before every
// cut. A slash rides with the hero and is gone `lifeTime` seconds after it
// appeared, or as soon as the sword is switched off (it evolves). The same
// weapon serves the plain sword and the lightning katana, each with its own
// slash.
class KatanaSkill : public MainWeaponSkill {
 public:
  static constexpr float SlashGapMs = 200;

  void Init(MainCharacter* owner) override;
  void Update() override;
  void FindOpponent() override;
  void CreateBullets() override;
  void LevelUpChange() override;
  void OnLevelupAnySkill(engine::Component* sender, const EventParam& data) override;

  static void Fields(engine::FieldList<KatanaSkill>& f);

  engine::TemplateRef goPrefabBullet;
  engine::TemplateRef goPrefabSubBullet;  // authored with the sword; it plays no part yet
  float bulletSpeedReal = 0;              // slashes do not travel
  float RefreshTime = 0;
  float lifeTime = 0.32f;

 private:
  static engine::Routine Attack(engine::World& world, engine::EntityRef self);
  // side +1 in front of the hero, -1 behind it.
  void Slash(float side);
};

}  // namespace swarmbreak
