#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

// A weak reference to an entity: resolves to null once the entity is destroyed
// or has been returned to its pool since the reference was taken.
struct EntityRef {
  uint32_t slot = UINT32_MAX;
  uint64_t serial = 0;
  bool operator==(const EntityRef&) const = default;
};

class Entity {
 public:
  Entity(World& world, std::string name);
  ~Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  World& world() const { return world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) {
    if (layer_ == layer) return;
    layer_ = layer;
    TellPartsChanged();
  }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Kept alive when another scene loads (applies to the root of its tree).
  bool survivesSceneLoad() const { return survivesSceneLoad_; }
  void SetSurvivesSceneLoad(bool survives) { survivesSceneLoad_ = survives; }
  bool destroyed() const { return destroyed_; }

  EntityRef ref() const { return {slot_, serial_}; }
  // Gives the entity a fresh identity: every EntityRef taken before stops
  // resolving (the pool calls it on despawn so tweens and routines let go).
  void Renew();

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    raw->hooks_ = Component::HooksOf<T>();
    raw->typeId_ = ComponentTypeId<T>();
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
  }
  // Searches this entity, then its descendants depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Entity* child : transform_.children())
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy()) return;
    GetComponents(out);
    for (Entity* child : transform_.children()) child->GetComponentsInChildren(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() {
    for (Entity* e = this; e; e = e->transform_.parent() ? &e->transform_.parent()->entity() : nullptr)
      if (T* t = e->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Whether any of its parts takes one of `hooks`, kept as parts come and
  // go: physics asks it of every body each step, and need not visit them.
  bool PartsTake(uint16_t hooks) const { return (hooksOfParts_ & hooks) != 0; }
  // Whether its part at `index` in components() takes one of `hooks`: the
  // hooks are kept beside the list, so telling a busy crowd of a contact
  // touches only the parts that hear of it.
  bool PartTakes(size_t index, uint16_t hooks) const { return (hooksOfPart_[index] & hooks) != 0; }
  void RemoveComponent(Component* component);
  // Tells the parts of this entity and of its children that take
  // OnEntityChanged; the transform calls it as the entity turns or scales.
  void Changed();

 private:
  friend class Transform;
  friend class World;
  void Attach(std::unique_ptr<Component> component);
  // Brings components in line after this entity's activeInHierarchy may have
  // changed from `wasActive`.
  void OnHierarchyActiveMaybeChanged(bool wasActive);
  void PropagateActive(bool nowActive);
  void TellPartsChanged();

  World& world_;
  Transform transform_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool survivesSceneLoad_ = false;
  bool destroyed_ = false;
  uint16_t hooksOfParts_ = 0;
  uint32_t slot_ = UINT32_MAX;
  uint64_t serial_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<uint16_t> hooksOfPart_;  // the hooks of each of components_
};

}  // namespace engine
