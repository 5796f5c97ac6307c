/*
 * Registers the joint with the physics world while it is enabled, and lists its tunable members by
 * name.
 */
#include "engine/physics/SpringJoint2D.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void SpringJoint2D::OnEnable() { world().System<PhysicsWorld>().AddJoint(*this); }

void SpringJoint2D::OnDisable() {
  // index_ starts at -1, so a joint that holds no index is not removed.
  if (index_ >= 0) world().System<PhysicsWorld>().RemoveJoint(*this);
}

void SpringJoint2D::Fields(FieldList<SpringJoint2D>& f) {
  f.Field("connectedBody", &SpringJoint2D::connectedBody)
      .Field("distance", &SpringJoint2D::distance)
      .Field("frequency", &SpringJoint2D::frequency)
      .Field("dampingRatio", &SpringJoint2D::dampingRatio);
}

}  // namespace engine
