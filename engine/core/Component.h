#pragma once
#include <cstdint>
#include <type_traits>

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
  Transform& transform() const { return *transform_; }
  World& world() const { return *world_; }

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
  // Pool notices: taken from its pool, and returned to it.
  virtual void OnSpawned() {}
  virtual void OnDespawned() {}
  // Its entity turned, was scaled, took another parent or layer, gained or
  // lost a part, or (below a parent) moved; or its parent did one of these.
  // What was worked out from them is to be worked out again.
  virtual void OnEntityChanged() {}

  // The frame and contact hooks a type overrides. The world and physics call
  // only those, so a crowd's many parts with nothing to do each frame or on
  // each touch cost nothing, and an entity made only of parts without
  // contact hooks is told no contacts at all.
  enum Hook : uint16_t {
    kUpdate = 1 << 0,
    kFixedUpdate = 1 << 1,
    kLateUpdate = 1 << 2,
    kTriggerEnter = 1 << 3,
    kTriggerStay = 1 << 4,
    kTriggerExit = 1 << 5,
    kCollisionEnter = 1 << 6,
    kCollisionStay = 1 << 7,
    kEntityChanged = 1 << 8,
  };
  static constexpr uint16_t kContactHooks =
      kTriggerEnter | kTriggerStay | kTriggerExit | kCollisionEnter | kCollisionStay;
  // The frame hooks are the first bits, one for each of the world's lists.
  static constexpr int kFrameHookCount = 3;
  bool Takes(uint16_t hooks) const { return (hooks_ & hooks) != 0; }
  // Its type's number (ComponentTypeId), or -1 when it was not made by
  // Entity::AddComponent.
  int typeId() const { return typeId_; }
  template <class T>
  static constexpr uint16_t HooksOf();

 private:
  friend class Entity;
  friend class World;
  friend class RoutineScheduler;
  Entity* entity_ = nullptr;
  // Kept beside the entity: a crowd's parts ask for them every frame, and
  // going through the entity would touch it as well.
  World* world_ = nullptr;
  Transform* transform_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;       // enabled on an active entity: receives the frame hooks
  // Place in the world's list of each frame hook it takes while live.
  int hookIndex_[kFrameHookCount] = {-1, -1, -1};
  int firstRoutine_ = -1;   // head of the list of routines it owns
  uint16_t hooks_ = 0xFFFF;  // set from the type by Entity::AddComponent
  int typeId_ = -1;
};

// A hook counts as overridden when some type between T and Component declares
// it; one declared out of reach (private) is the type's own as well.
#define ENGINE_HOOK_BIT(hook, bit, ...)                                                        \
  ([] {                                                                                        \
    if constexpr (requires { &T::hook; })                                                      \
      return std::is_same_v<decltype(&T::hook), void (Component::*)(__VA_ARGS__)> ? 0 : bit;   \
    else                                                                                       \
      return bit;                                                                              \
  }())
template <class T>
constexpr uint16_t Component::HooksOf() {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<uint16_t>(
      ENGINE_HOOK_BIT(Update, kUpdate) | ENGINE_HOOK_BIT(FixedUpdate, kFixedUpdate) |
      ENGINE_HOOK_BIT(LateUpdate, kLateUpdate) | ENGINE_HOOK_BIT(OnTriggerEnter, kTriggerEnter, Collider&) |
      ENGINE_HOOK_BIT(OnTriggerStay, kTriggerStay, Collider&) | ENGINE_HOOK_BIT(OnTriggerExit, kTriggerExit, Collider&) |
      ENGINE_HOOK_BIT(OnCollisionEnter, kCollisionEnter, Collider&) |
      ENGINE_HOOK_BIT(OnCollisionStay, kCollisionStay, Collider&) | ENGINE_HOOK_BIT(OnEntityChanged, kEntityChanged));
}
#undef ENGINE_HOOK_BIT

}  // namespace engine
