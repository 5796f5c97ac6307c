/*
 * Ties a collider to the physics world: enabling takes a slot, disabling frees it, and the setters
 * mark the inputs cached for that slot as stale, so the next step reads them afresh.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::OnEnable() { world().System<PhysicsWorld>().AddCollider(*this); }

void Collider::OnDisable() {
  if (slot_ >= 0) world().System<PhysicsWorld>().RemoveCollider(*this);
}

// Tells a delivery in progress to stop naming this collider. FindSystem avoids creating a physics
// world just for the teardown.
void Collider::OnDestroy() {
  if (PhysicsWorld* physics = world().FindSystem<PhysicsWorld>()) physics->ColliderDestroyed(*this);
}

void Collider::SetTrigger(bool trigger) {
  isTrigger_ = trigger;
  Changed();
}

void Collider::SetOffset(Vec2 offset) {
  offset_ = offset;
  Changed();
}

void Collider::SetCallbackLayers(LayerMask layers) {
  callbackLayers_ = layers;
  Changed();
}

void Collider::Changed() {
  // Nothing needs marking while off: taking a slot marks its inputs stale anyway.
  if (slot_ < 0) return;
  if (PhysicsWorld* physics = world().FindSystem<PhysicsWorld>()) physics->ColliderChanged(*this);
}

Vec2 Collider::WorldCenter() const {
  if (offset_ == Vec2{}) return transform().position().xy();
  return transform().TransformPoint(Vec3(offset_)).xy();
}

Vec2 Collider::WorldScale() const {
  Vec3 s = transform().lossyScale();
  // A mirrored entity has a negative scale, but sizes must stay positive.
  return {std::abs(s.x), std::abs(s.y)};
}

void Collider::Fields(FieldList<Collider>& f) {
  f.Field("isTrigger", &Collider::isTrigger_)
      .Field("offset", &Collider::offset_)
      .Field("callbackLayers", &Collider::callbackLayers_);
}

}  // namespace engine
