#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldList.h"

namespace engine {

enum class BodyType : uint8_t {
  Dynamic,    // moved by its velocity and pushed out of other solid bodies
  Kinematic,  // moved by its velocity or MovePosition only; pushes dynamic bodies
  Static,     // never moved by physics; pushes dynamic bodies
};
// Templates name body types by member: "Dynamic", "Kinematic", "Static".
bool TryParse(std::string_view name, BodyType& out);

// A body that physics moves. The colliders of its entity and of its
// children without a body of their own belong to it. Bodies do not turn:
// the game's units face by their sprites, not by physics.
//
// The game may set the entity's position directly at any time: every step
// starts from where the transform is.
class Rigidbody2D : public Component {
 public:
  BodyType bodyType = BodyType::Dynamic;
  Vec2 velocity;
  float mass = 1;
  // Fraction of the velocity lost per second (as velocity / (1 + drag × dt) per step).
  float drag = 0;
  // Top-down arena: no pull unless asked for.
  float gravityScale = 0;
  static void Fields(FieldList<Rigidbody2D>& f);

  bool simulated() const { return simulated_; }
  // Off: the body stays where it is and its colliders meet nothing; the
  // contacts they had are forgotten without exit notices.
  void SetSimulated(bool simulated);

  Vec2 position() const;
  // Puts the body at `target` in the next physics step.
  void MovePosition(Vec2 target);

  bool isDynamic() const { return bodyType == BodyType::Dynamic; }
  float inverseMass() const { return isDynamic() && mass > 0 ? 1.0f / mass : 0.0f; }
  // In the simulation this step: simulated and enabled on an active entity.
  bool isSimulating() const { return simulated_ && isActiveAndEnabled(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  bool simulated_ = true;
  bool hasMoveTarget_ = false;
  Vec2 moveTarget_;
  int index_ = -1;  // place in the physics world's list of bodies
};

}  // namespace engine
