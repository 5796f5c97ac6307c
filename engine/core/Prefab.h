#pragma once
#include <string>

namespace engine {

class Entity;
class World;

// Something that builds an entity tree: a loaded template, or code in tests.
class Prefab {
 public:
  virtual ~Prefab() = default;
  virtual const std::string& name() const = 0;
  // Builds a new tree (inactive parents leave it inactive) and runs its lifecycle.
  virtual Entity* Instantiate(World& world, Entity* parent = nullptr) const = 0;
};

}  // namespace engine
