#pragma once
#include "enemies/EnemyBehavior.h"

namespace swarmbreak {

// Ten throws a quarter second apart, each eight bullets along the eight
// directions, bent to one side for the first half and to the other after:
// a spinning pinwheel. A timer ends it, whatever the animation does.
class ThrowItemAroundBehavior : public EnemyBehavior {
 public:
  static constexpr float ThrowGap = 0.25f;

  void Select(Report action) override;

  static void Fields(engine::FieldList<ThrowItemAroundBehavior>& f);

  engine::TemplateRef prefabBullet;
  float timeBulletAlive = 1.5f;
  float bulletSpeed = 6;
  int way = 10;

 private:
  void SpawnBullets(engine::Vec3 start, int k);
};

}  // namespace swarmbreak
