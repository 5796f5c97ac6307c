#pragma once
#include <limits>

#include "battle/SkillBase.h"
#include "engine/core/Routine.h"
#include "engine/templates/TemplateRef.h"

namespace swarmbreak {

// Bricks lobbed high, 80 ms apart, raining down through the screen onto an
// arc below the hero, between `startLine` and `endLine` as seen from the
// hero; only the weapon's own speed factor shortens the 3.2-second lob. The evolved bricks are this weapon with their own brick
// and lists.
class BricksSkill : public SkillBase {
 public:
  static constexpr float StepWaitMs = 80;
  static constexpr float FlightSeconds = 3.2f;
  static constexpr float MinJumpHeight = 11.5f;
  static constexpr float MaxJumpHeight = 13.5f;

  void Init(MainCharacter* hero) override;
  void Update() override;
  void CreateBullets() override;

  // The point at fraction `t` of the arc, from the hero: the direction turns
  // from `startLine` to `endLine` while the length goes from one's to the other's.
  engine::Vec3 LandingPoint(float t) const;

  static void Fields(engine::FieldList<BricksSkill>& f);

  engine::Vec3 startLine{-6, -9, 0};
  engine::Vec3 endLine{6, -9, 0};
  engine::TemplateRef goPrefabBrick;
  float RefreshTime = -std::numeric_limits<float>::infinity();

 private:
  static engine::Routine Volley(engine::World& world, engine::EntityRef self);
  void LobOne();
};

}  // namespace swarmbreak
