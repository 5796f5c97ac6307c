#pragma once
#include <vector>

#include "enemies/EnemyBehavior.h"

namespace swarmbreak {

// The boss launches homing rockets from the pods on its facing side.
class FireRocketAutomatic : public EnemyBehavior {
 public:
  void Select(Report action) override;
  void ShortAction() override;
  void AnimationState_End() override { FinishBehavior(); }

  static void Fields(engine::FieldList<FireRocketAutomatic>& f);

  std::vector<engine::Transform*> firePosL, firePosR;
  engine::TemplateRef prefabBullet;
};

}  // namespace swarmbreak
