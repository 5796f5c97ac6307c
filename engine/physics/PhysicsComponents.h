#pragma once
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// Adds the physics components to the template registry: "Rigidbody2D",
// "CircleCollider2D", "BoxCollider2D", "CapsuleCollider2D", "SpringJoint2D".
void RegisterPhysicsComponents();

}  // namespace engine
