#pragma once
#include "enemies/EnemyBehavior.h"

namespace swarmbreak {

// The boss aims at the hero with a pointer ("mark" .. "unmark"), then charges
// along the aimed line carrying a hit zone ("start" .. "end").
class BossBehaviorDash : public EnemyBehavior {
 public:
  void Select(Report action) override;
  void MarkTargetAction() override;
  void UnmarkTargetAction() override;
  void StartLongAction() override;
  void EndLongAction() override;
  void AnimationState_End() override;
  void Update() override;

  static void Fields(engine::FieldList<BossBehaviorDash>& f);

  float dashSpeed = 0;
  engine::TemplateRef prefabMarkTarget;
  engine::TemplateRef prefabBulletDash;
  engine::EntityRef tfTarget;
  engine::EntityRef tfMarkTarget;
  engine::EntityRef tfBulletDash;
  engine::Vec3 directDash;
  bool isAiming = false;
  bool isDash = false;
};

}  // namespace swarmbreak
