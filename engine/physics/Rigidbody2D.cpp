/*
 * Keeps a body's place in the physics world in step with its simulated flag and with its component
 * being switched on, off or destroyed. Nothing here writes the transform: a requested move is only
 * stored on the body.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody2D::SetSimulated(bool simulated) {
  if (simulated_ == simulated) return;
  simulated_ = simulated;
  // Until the component is active only the flag changes; OnEnable reads it later.
  if (!isActiveAndEnabled()) return;
  if (simulated)
    world().System<PhysicsWorld>().AddBody(*this);
  else
    world().System<PhysicsWorld>().RemoveBody(*this);
}

Vec2 Rigidbody2D::position() const { return transform().position().xy(); }

void Rigidbody2D::MovePosition(Vec2 target) {
  // A second call before the step replaces the first target.
  hasMoveTarget_ = true;
  moveTarget_ = target;
}

void Rigidbody2D::Awake() { world().System<PhysicsWorld>().BodiesChanged(); }

void Rigidbody2D::OnEnable() {
  if (simulated_) world().System<PhysicsWorld>().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
  // A body never listed, such as one not simulated from the start, still has index -1.
  if (index_ >= 0) world().System<PhysicsWorld>().RemoveBody(*this);
}

void Rigidbody2D::OnDestroy() {
  // The lookup can give null, and then there is no list to leave.
  if (PhysicsWorld* physics = world().FindSystem<PhysicsWorld>()) physics->ForgetBody(*this);
}

void Rigidbody2D::Fields(FieldList<Rigidbody2D>& f) {
  f.Field("bodyType", &Rigidbody2D::bodyType)
      .Field("mass", &Rigidbody2D::mass)
      .Field("drag", &Rigidbody2D::drag)
      .Field("gravityScale", &Rigidbody2D::gravityScale);
}

}  // namespace engine
