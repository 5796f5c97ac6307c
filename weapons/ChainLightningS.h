#pragma once
#include "battle/SkillBase.h"
#include "engine/core/Routine.h"
#include "engine/templates/TemplateRef.h"

namespace swarmbreak {

// The evolved lightning: each attack picks one spot (a monster's place) and
// strikes it at once, then again every 600 ms with heavier bolts, on the same
// spot even if the monster has walked off.
class ChainLightningS : public SkillBase {
 public:
  static constexpr float FollowUpGapMs = 600;

  void Update() override;
  void FindOpponent() override;
  void CreateBullets() override;

  void ListAuthoringFaults(std::vector<std::string>& faults) const override;

  static void Fields(engine::FieldList<ChainLightningS>& f);

  engine::TemplateRef prefabBullet;   // the first strike
  engine::TemplateRef prefabBullet2;  // the follow-ups
  float timeRefresh = 5;
  engine::Vec3 monsterPos;
  bool selectMonster = false;  // the oldest monster rather than one on screen at random

 private:
  static engine::Routine Strikes(engine::World& world, engine::EntityRef self);
  void Strike(const engine::TemplateRef& bolt);
};

}  // namespace swarmbreak
