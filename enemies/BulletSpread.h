#pragma once
#include <vector>

#include "enemies/EnemyBehavior.h"

namespace swarmbreak {

// The boss sprays a fan of bullets from the muzzles on its facing side, one
// bullet per muzzle and aiming point.
class BulletSpread : public EnemyBehavior {
 public:
  void Select(Report action) override;
  void ShortAction() override;
  void AnimationState_End() override { FinishBehavior(); }

  static void Fields(engine::FieldList<BulletSpread>& f);

  std::vector<engine::Transform*> firePosL, firePosR;
  std::vector<engine::Transform*> tfDirectPointL, tfDirectPointR;
  engine::TemplateRef prefabBullet;
  float lifeTimeBullet = 1;
  float bulletSpeed = 5;
};

}  // namespace swarmbreak
