#include "engine/physics/SpringJoint2D.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void SpringJoint2D::OnEnable() { world().System<PhysicsWorld>().AddJoint(*this); }

void SpringJoint2D::OnDisable() {
  if (index_ >= 0) world().System<PhysicsWorld>().RemoveJoint(*this);
}

}  // namespace engine
