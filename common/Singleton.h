#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace swarmbreak {

// Base of the components that exist once (services, managers). T names itself:
//
//   class GameSystem : public Singleton<GameSystem> {
//    public:
//     static constexpr std::string_view TypeName = "GameSystem";
//   };
//
// A component does not register itself; the first Instance() finds it, or makes
// it on an entity of its own. Types that must stay unique check that themselves.
// A singleton that is also some other kind of component names that kind as
// its base (the home screen's popup manager is a popup manager).
template <class T, class Base = engine::Component>
class Singleton : public Base {
 public:
  // The instance: the remembered one while it lives, else an active T in the
  // world, else a new entity named after T carrying a new T. Null only when
  // there is no world at all.
  static T* Instance() {
    static_assert(std::convertible_to<decltype(T::TypeName), std::string_view>,
                  "a singleton type declares static constexpr std::string_view TypeName");
    if (T* alive = Alive()) return alive;
    if (!engine::World::HasCurrent()) {
      engine::Log::Error(std::string("Singleton: no world to hold ") + std::string(T::TypeName));
      return nullptr;
    }
    engine::World& world = engine::World::Current();
    T* found = world.FindObjectOfType<T>();
    if (!found) {
      engine::Entity* entity = world.CreateEntity(std::string(T::TypeName));
      found = entity->AddComponent<T>();
      engine::Log::Info(std::string("Instance New :") + std::string(T::TypeName));
    }
    Remember(found);
    return found;
  }

  // Forgets the instance; the next Instance() looks again.
  static void Reset() { component_ = nullptr; }

  static bool Exists() { return Alive() != nullptr; }

 private:
  static void Remember(T* instance) {
    component_ = instance;
    serial_ = instance->singletonSerial_;
    world_ = &instance->world();
    entity_ = instance->entity().ref();
  }

  // The remembered instance if it is still on its entity in the current world.
  // The remembered pointer is only compared, never followed, until it is found
  // among the live components; the serial tells it from a newer component that
  // happens to occupy the same address.
  static T* Alive() {
    if (!component_ || !engine::World::HasCurrent() || &engine::World::Current() != world_) return nullptr;
    engine::Entity* entity = world_->Resolve(entity_);
    if (!entity) return nullptr;
    for (const auto& component : entity->components()) {
      if (component.get() != component_) continue;
      T* alive = dynamic_cast<T*>(component.get());
      return alive && alive->singletonSerial_ == serial_ ? alive : nullptr;
    }
    return nullptr;
  }

  static inline uint64_t nextSerial_ = 0;
  const uint64_t singletonSerial_ = ++nextSerial_;

  static inline const engine::Component* component_ = nullptr;
  static inline uint64_t serial_ = 0;
  static inline engine::World* world_ = nullptr;
  static inline engine::EntityRef entity_{};
};

}  // namespace swarmbreak
