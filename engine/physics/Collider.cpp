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

void Collider::OnDestroy() {
  if (PhysicsWorld* physics = world().FindSystem<PhysicsWorld>()) physics->ColliderDestroyed(*this);
}

Vec2 Collider::WorldCenter() const {
  if (offset == Vec2{}) return transform().position().xy();
  return transform().TransformPoint(Vec3(offset)).xy();
}

Vec2 Collider::WorldScale() const {
  Vec3 s = transform().lossyScale();
  return {std::abs(s.x), std::abs(s.y)};
}

void Collider::Fields(FieldList<Collider>& f) {
  f.Field("isTrigger", &Collider::isTrigger)
      .Field("offset", &Collider::offset)
      .Field("callbackLayers", &Collider::callbackLayers);
}

}  // namespace engine
