#pragma once
#include "enemies/EnemyBehavior.h"

namespace swarmbreak {

// The boss lobs bombs: each first marks where it will land (the hero, or a
// random point of the view), then flies there and bursts.
class BossAimShoot : public EnemyBehavior {
 public:
  void Select(Report action) override;
  void ShortAction() override;
  void Explosion(engine::Vec3 target) override;
  void AnimationState_End() override { FinishBehavior(); }

  static void Fields(engine::FieldList<BossAimShoot>& f);

  // The gap between two bombs of one volley, in real milliseconds.
  static constexpr float ShotGapMs = 100;

  bool isTargetRandom = false;
  engine::TemplateRef prefabMark;
  engine::TemplateRef prefabBullet;
  int bulletCount = 1;
  float timeExplosion = 0.4f;
  engine::TemplateRef prefabExplosion;
  float bulletSpeed = 6;

 private:
  engine::Routine Volley();
};

}  // namespace swarmbreak
