#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WorldSystem.h"

namespace engine {

// Everything that lives: entities, their components, routines, scenes and the
// systems (physics, tweens, drawing, ...) that hook into the frame. There is
// one current world; the last one constructed becomes current.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool HasCurrent();

  Entity* CreateEntity(std::string name, Entity* parent = nullptr);
  // Destroys at the end of the frame (at once outside a frame).
  void Destroy(Entity* entity);
  void DestroyImmediate(Entity* entity);
  Entity* Resolve(EntityRef ref) const;

  Entity* FindWithTag(std::string_view tag) const;
  void FindAllWithTag(std::string_view tag, std::vector<Entity*>& out) const;
  Entity* FindByName(std::string_view name) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& e : entities_) {
      if (!e || e->destroyed() || (!includeInactive && !e->activeInHierarchy())) continue;
      for (const auto& c : e->components())
        if (auto* t = ComponentCast<T>(c.get()); t && (includeInactive || c->enabled())) return t;
    }
    return nullptr;
  }

  // A routine that runs to its end whatever happens to any component.
  RoutineId StartRoutine(Routine routine) { return routines_.Start(std::move(routine), nullptr); }
  void StopRoutine(RoutineId id) { routines_.Stop(id); }

  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  RoutineScheduler& routines() { return routines_; }
  SceneManager& scenes() { return scenes_; }

  // The system of type T, created on first use.
  template <class T>
  T& System() {
    if (T* s = FindSystem<T>()) return *s;
    auto owned = std::make_unique<T>(*this);
    T* raw = owned.get();
    AddSystem(std::move(owned), typeid(T));
    return *raw;
  }
  template <class T>
  T* FindSystem() const {
    for (const auto& [type, system] : systems_)
      if (type == typeid(T)) return static_cast<T*>(system.get());
    return nullptr;
  }

  // Plays one frame of `realSeconds` elapsed real time.
  void Frame(double realSeconds);
  bool inFrame() const { return inFrame_; }
  int entityCount() const { return entityCount_; }

 private:
  friend class Entity;
  friend class Component;
  friend class SceneManager;

  void AddSystem(std::unique_ptr<WorldSystem> system, std::type_index type);
  void JoinSystems();
  void Register(Entity& entity);
  void BecomeLive(Component& c);
  void BecomeIdle(Component& c);
  void ActivateComponent(Component& c);
  void DeactivateComponent(Component& c);
  void Forget(Component& c);
  void RunStarts();
  template <class Hook>
  void ForEachLive(int list, Hook hook);
  void Leave(Component& c);
  void Compact(int list);
  void DestroyTree(Entity& entity);
  void DestroyRootsForSceneLoad();
  void EndOfFrame();

  Clock clock_;
  RoutineScheduler routines_;
  SceneManager scenes_;
  std::vector<std::unique_ptr<Entity>> entities_;
  std::vector<uint32_t> freeSlots_;
  uint64_t nextSerial_ = 1;
  int entityCount_ = 0;
  // For each frame hook, the live components that take it, in the order
  // they became live: a frame walks only the parts with work in that hook.
  struct HookList {
    std::vector<Component*> parts;
    size_t holes = 0;  // null entries left by components gone idle
  };
  std::array<HookList, Component::kFrameHookCount> hookLists_;
  int iterating_ = 0;
  std::vector<Component*> pendingStart_;
  std::vector<EntityRef> destroyQueue_;
  std::vector<std::pair<std::type_index, std::unique_ptr<WorldSystem>>> systems_;
  std::vector<WorldSystem*> ordered_;
  std::vector<WorldSystem*> joining_;
  bool inFrame_ = false;
  World* previous_ = nullptr;
};

}  // namespace engine
