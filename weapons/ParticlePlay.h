#pragma once
#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Collider;
class ParticleSystem;
}  // namespace engine

namespace swarmbreak {

// A timed effect: it plays its particles when spawned and, with a positive
// `lifeTime`, hurts through its collider for a window of that life and goes
// back to its pool at the end. All its times are game time and stop with it.
class ParticlePlay : public engine::Component {
 public:
  void Awake() override;
  void OnSpawned() override;
  void OnDespawned() override;

  static void Fields(engine::FieldList<ParticlePlay>& f);

  engine::ParticleSystem* particle = nullptr;  // its own, else the first among its children
  engine::Collider* collider = nullptr;        // its own, when it has one
  float lifeTime = -1;                         // -1: it never ends by itself
  bool isDelayActiveCollider = false;
  float delayTime = 0;  // seconds from the spawn to the collider coming on
  bool isDelayDisableCollider = false;
  float delayTime2 = 0;  // seconds the collider then stays on

 private:
  engine::Routine ColliderWindow();
  engine::Routine DespawnAtEndOfLife();
  void SetColliderOn(bool on);
};

}  // namespace swarmbreak
