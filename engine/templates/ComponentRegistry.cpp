/*
 * Maps an authored component name to its add and bind functions; an unregistered name gives null
 * from Find.
 */
#include "engine/templates/ComponentRegistry.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

const ComponentRegistry::Type* ComponentRegistry::Find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : &it->second;
}

}  // namespace engine
