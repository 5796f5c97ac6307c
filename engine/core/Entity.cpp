#include "engine/core/Entity.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

Entity::Entity(World& world, std::string name) : world_(world), transform_(*this), name_(std::move(name)) {}

Entity::~Entity() {
  // A part being torn down is no longer of its whole type: looking parts up
  // by type goes back to asking the objects themselves.
  for (const auto& c : components_) c->typeId_ = -1;
}

void Entity::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  Entity* parent = transform_.parent_;
  bool parentActive = parent ? parent->activeInHierarchy_ : true;
  PropagateActive(active && parentActive);
}

void Entity::OnHierarchyActiveMaybeChanged(bool wasActive) {
  Entity* parent = transform_.parent_;
  bool now = activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
  if (now != wasActive) PropagateActive(now);
}

void Entity::PropagateActive(bool nowActive) {
  if (activeInHierarchy_ == nowActive) return;
  activeInHierarchy_ = nowActive;
  // Components may add or remove siblings and children while being told.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (nowActive) {
      if (!activeInHierarchy_) break;
      world_.ActivateComponent(c);
    } else {
      world_.DeactivateComponent(c);
    }
  }
  if (activeInHierarchy_ != nowActive) return;  // a hook flipped it back
  for (size_t i = 0; i < transform_.children_.size(); ++i) {
    Entity* child = transform_.children_[i];
    child->PropagateActive(nowActive && child->activeSelf_);
  }
}

void Entity::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.entity_ = this;
  c.world_ = &world_;
  c.transform_ = &transform_;
  hooksOfParts_ |= c.hooks_;
  hooksOfPart_.push_back(c.hooks_);
  components_.push_back(std::move(component));
  TellPartsChanged();
  if (activeInHierarchy_ && !destroyed_) world_.ActivateComponent(c);
}

void Entity::RemoveComponent(Component* component) {
  auto it = std::find_if(components_.begin(), components_.end(),
                         [&](const auto& owned) { return owned.get() == component; });
  if (it == components_.end()) return;
  world_.DeactivateComponent(*component);
  world_.routines().StopOwnedBy(*component);
  if (component->awoken_) component->OnDestroy();
  world_.Forget(*component);
  // Look it up again: OnDestroy may have added components.
  it = std::find_if(components_.begin(), components_.end(),
                    [&](const auto& owned) { return owned.get() == component; });
  hooksOfPart_.erase(hooksOfPart_.begin() + (it - components_.begin()));
  component->typeId_ = -1;
  components_.erase(it);
  hooksOfParts_ = 0;
  for (const auto& owned : components_) hooksOfParts_ |= owned->hooks_;
  TellPartsChanged();
}

void Entity::Changed() {
  TellPartsChanged();
  for (Entity* child : transform_.children_) child->TellPartsChanged();
}

void Entity::TellPartsChanged() {
  if (!PartsTake(Component::kEntityChanged)) return;
  // By index: a part told may add parts.
  for (size_t i = 0; i < components_.size(); ++i)
    if (PartTakes(i, Component::kEntityChanged)) components_[i]->OnEntityChanged();
}

}  // namespace engine
