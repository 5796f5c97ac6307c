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

// Crossbow bolts loosed in a fan along the hero's facing: every bolt leaves
// the hero; the fan widens by one side step for each pair, the pairs 40 ms
// apart, and a weapon with several waves looses them 200 ms apart. The plain
// knives and their evolution are two of these, each with its own bolts.
class SkillKnife : public MainWeaponSkill {
 public:
  static constexpr float SideStep = 0.7f;
  static constexpr float PairGapMs = 40;
  static constexpr float WaveGapMs = 200;

  void Update() override;
  void FindOpponent() override;
  void CreateBullets() override;
  void LevelUpChange() override;
  void OnLevelupAnySkill(engine::Component* sender, const EventParam& data) override;

  const engine::Template* CurPrefabBullet() const;

  static void Fields(engine::FieldList<SkillKnife>& f);

  float timeRefresh = -std::numeric_limits<float>::infinity();
  std::vector<engine::TemplateRef> ListBulletByLevel;
  float lifeTimeBullet = 1;
  float bulletSpeedOrigin = 8;
  float bulletSpeedReal = 8;
  float bulletScaleReal = 1;
  int numberSpread = 1;

 private:
  static engine::Routine Volley(engine::World& world, engine::EntityRef self, engine::Vec3 aim);
  // One bolt from the hero to the end of its flight moved aside by `offset`.
  void Loose(const engine::Template& prefab, engine::Vec3 aim, engine::Vec3 offset);
};

}  // namespace swarmbreak
