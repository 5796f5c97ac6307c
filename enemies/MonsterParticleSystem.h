#pragma once
#include "enemies/MonsterBulletBase.h"

namespace engine {
class ParticleSystem;
}

namespace swarmbreak {

// A bullet whose look is a particle system, played at every spawn.
class MonsterParticleSystem : public MonsterBulletBase {
 public:
  void Awake() override;
  void OnSpawned() override;

  static void Fields(engine::FieldList<MonsterParticleSystem>& f);

  engine::ParticleSystem* particle = nullptr;
};

}  // namespace swarmbreak
