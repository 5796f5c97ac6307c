#pragma once
#include <vector>

#include "enemies/EnemyBehavior.h"

namespace engine {
class ParticleSystem;
}

namespace swarmbreak {

// The boss marks where the hero stands, leaps there ("start") and lands
// ("end") in a blast that throws bullets out along its fire points.
class RocketJump : public EnemyBehavior {
 public:
  void Select(Report action) override;
  void StartLongAction() override;
  void EndLongAction() override;
  void AnimationState_End() override { FinishBehavior(); }
  // A boss gone mid-jump leaves no marker on the floor.
  void OnDisable() override;
  void OnDestroy() override;

  static void Fields(engine::FieldList<RocketJump>& f);

  float timeFly = 0.9f;
  engine::TemplateRef prefabAim;
  engine::ParticleSystem* particleExplosions = nullptr;
  std::vector<engine::Transform*> tfFirePoints;
  engine::TemplateRef prefabBullet;
  float lifeTimeBullet = 1;
  float bulletSpeed = 5;
  engine::EntityRef tfAim;
  engine::Vec3 aimPos;

 private:
  engine::Entity* Aim();
};

}  // namespace swarmbreak
