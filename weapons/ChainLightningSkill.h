#pragma once
#include "battle/SkillBase.h"
#include "engine/core/Routine.h"
#include "engine/templates/TemplateRef.h"

namespace engine {
class Transform;
}

namespace swarmbreak {

// Lightning out of the sky: each attack strikes monsters on screen one after
// another, 100 ms apart, every strike on a monster drawn afresh (one may be
// struck more than once). With nobody on screen the attack passes at once.
class ChainLightningSkill : public SkillBase {
 public:
  static constexpr float StrikeGapMs = 100;

  void Update() override;
  void FindOpponent() override;
  void CreateBullets() override;

  void ListAuthoringFaults(std::vector<std::string>& faults) const override;

  static void Fields(engine::FieldList<ChainLightningSkill>& f);

  engine::TemplateRef prefabBullet;
  float timeRefresh = 5;
  engine::Transform* target = nullptr;

 private:
  static engine::Routine Strikes(engine::World& world, engine::EntityRef self);
};

}  // namespace swarmbreak
