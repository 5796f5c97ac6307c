#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Entity.h"
#include "engine/templates/FieldList.h"

namespace engine {

// Every component that templates may name, with the way to add it to an
// entity and to read its authored fields. Modules register theirs at start-up.
class ComponentRegistry {
 public:
  struct Type {
    std::string name;
    std::function<Component*(Entity&)> add;
    std::function<void(Component&, const Json&, BindContext&)> bind;
  };

  static ComponentRegistry& Instance();

  template <class T>
  void Add(const std::string& name) {
    Type type;
    type.name = name;
    type.add = [](Entity& e) -> Component* { return e.AddComponent<T>(); };
    type.bind = [](Component& c, const Json& j, BindContext& ctx) {
      FieldsOf<T>().Bind(static_cast<T&>(c), j, ctx, {"type"});
    };
    types_[name] = std::move(type);
  }

  const Type* Find(std::string_view name) const;

 private:
  std::map<std::string, Type, std::less<>> types_;
};

}  // namespace engine
