#pragma once
#include <cstdint>

#include "engine/core/Routine.h"

namespace engine {

class Entity;
class Transform;
class World;
class Collider;

// Behaviour attached to an entity. The runtime calls the hooks in this order:
// Awake (once, when the entity is first active), OnEnable, Start (before the
// first Update), then Update / FixedUpdate / LateUpdate every frame while the
// component is enabled on an active entity, OnDisable when either stops being
// true, OnDestroy last. Disabling stops the routines the component owns.
class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Entity& entity() const { return *entity_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return live_; }

  // Runs `routine` now until its first wait; it stops when this component is
  // disabled or destroyed.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Once, when a template has built this component and bound its authored
  // fields, before the entity first wakes (its references to other entities
  // of the template may not be resolved yet). Loading what the fields name
  // here lets a pool that builds instances ahead pay for it then, not when
  // an instance is first spawned mid-battle.
  virtual void OnBuilt() {}
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(Collider&) {}
  virtual void OnCollisionStay(Collider&) {}
  // False for parts that never take the contact hooks above: physics does
  // not tell contacts to an entity made only of such parts.
  virtual bool WantsContacts() const { return true; }
  // Pool notices: taken from its pool, and returned to it.
  virtual void OnSpawned() {}
  virtual void OnDespawned() {}

 private:
  friend class Entity;
  friend class World;
  friend class RoutineScheduler;
  Entity* entity_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;       // enabled on an active entity: receives the frame hooks
  int liveIndex_ = -1;      // place in the world's list of live components
  int firstRoutine_ = -1;   // head of the list of routines it owns
};

}  // namespace engine
