#pragma once
#include <limits>
#include <vector>

#include "battle/SkillBase.h"
#include "engine/templates/TemplateRef.h"

namespace swarmbreak {

class ShotgunDirect;

// Blasts of pellets along the hero's facing: each level has its own authored
// pattern of markers, one pellet flying toward each, so the spread and the
// count come from the pattern alone. Pellets fly a fixed distance whatever
// the speed bonuses; the evolved shotgun is this weapon with wider patterns.
class ShotgunSkill : public SkillBase {
 public:
  void Init(MainCharacter* hero) override;
  void Update() override;
  void FindOpponent() override;
  void CreateBullets() override;
  void LevelUpChange() override;
  void ListAuthoringFaults(std::vector<std::string>& faults) const override;

  // The pattern of the current level (the first one before the first learn);
  // none when no pattern is authored for it.
  ShotgunDirect* CurGroup() const;

  static void Fields(engine::FieldList<ShotgunSkill>& f);

  std::vector<ShotgunDirect*> groupsDirect;  // one per level
  engine::TemplateRef goPrefabBullet;
  float bulletSpeed = 10;
  float RefreshTime = -std::numeric_limits<float>::infinity();
  float timeMove = 0.45f;

 private:
  void FirePellet(engine::Vec3 marker);
};

}  // namespace swarmbreak
