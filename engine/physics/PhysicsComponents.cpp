/*
 * Connects the physics types to templates by name. Component names are registered with their
 * classes, while enum names are turned into values through small constant tables that share one
 * lookup.
 */
#include "engine/physics/PhysicsComponents.h"

#include <utility>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/templates/ComponentRegistry.h"

namespace engine {

namespace {
// The array's length is deduced, so a table can grow without touching this. Names must match
// exactly, case included, and `out` keeps its value when none does.
template <class E, size_t N>
bool ParseMember(std::string_view name, E& out, const std::pair<std::string_view, E> (&members)[N]) {
  for (const auto& [memberName, value] : members)
    if (memberName == name) {
      out = value;
      return true;
    }
  return false;
}
}  // namespace

bool TryParse(std::string_view name, BodyType& out) {
  // A new body type needs a row here, or its name will not parse.
  static constexpr std::pair<std::string_view, BodyType> kMembers[] = {
      {"Dynamic", BodyType::Dynamic}, {"Kinematic", BodyType::Kinematic}, {"Static", BodyType::Static}};
  return ParseMember(name, out, kMembers);
}

bool TryParse(std::string_view name, CapsuleDirection& out) {
  static constexpr std::pair<std::string_view, CapsuleDirection> kMembers[] = {
      {"Vertical", CapsuleDirection::Vertical}, {"Horizontal", CapsuleDirection::Horizontal}};
  return ParseMember(name, out, kMembers);
}

// Each string is the name its class is registered under, so renaming one also means changing
// whatever refers to it.
void RegisterPhysicsComponents() {
  auto& registry = ComponentRegistry::Instance();
  registry.Add<Rigidbody2D>("Rigidbody2D");
  registry.Add<CircleCollider2D>("CircleCollider2D");
  registry.Add<BoxCollider2D>("BoxCollider2D");
  registry.Add<CapsuleCollider2D>("CapsuleCollider2D");
  registry.Add<SpringJoint2D>("SpringJoint2D");
}

}  // namespace engine
