#pragma once
#include "common/EventParam.h"
#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace swarmbreak {

// Keeps a pick-up's collider off while nobody can collect it: out of view
// (checked every few physics steps), after its first touch of the collector,
// and while a magnet pull moves the gems by hand.
class UnablePhysicMoving : public engine::Component {
 public:
  void Awake() override;
  void OnSpawned() override;
  void OnDespawned() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  static void Fields(engine::FieldList<UnablePhysicMoving>& f);

  bool isDisableWhenTakeMagnet = true;
  engine::Collider* collider = nullptr;  // on this entity unless authored
  bool magnetState = false;              // collecting or magnet: the view check is off
  bool isInit = false;                   // spawned
  int frameDelta = 5;                    // physics steps between two view checks, less one
  int lastFrameCheck = 0;
  int frame = 0;

 private:
  void OnTakeMagnet(engine::Component* sender, const EventParam& param);
  void OnMagnetEnd(engine::Component* sender, const EventParam& param);
  void SetColliderOn(bool on);
};

}  // namespace swarmbreak
