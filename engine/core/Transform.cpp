/*
 * Keeps the two sides of the hierarchy, parent_ and children_, in step and converts between world
 * and local values. Setters for world values store a local value and then call Moved, which marks
 * the kept world values below as stale. A later read calls Refresh, which brings the parent up to
 * date first, so only the stale part of the chain is worked out again.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Entity.h"

namespace engine {

Transform* Transform::parent() const { return parent_ ? &parent_->transform() : nullptr; }

// Scales before it turns: local (1, 0) at scale 2 and rotation 90 becomes (2, 0), then about (0,
// 2).
Vec2 Transform::TransformOffset(Vec3 local) const {
  Vec3 scale = lossyScale();
  return Vec2(local.x * scale.x, local.y * scale.y).Rotated(rotation());
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 scale = lossyScale();
  Vec2 p = TransformOffset(local);
  Vec3 origin = position();
  return {origin.x + p.x, origin.y + p.y, origin.z + local.z * scale.z};
}

// Undoes TransformPoint in reverse order: shift, turn back, divide. With origin (10, 0), rotation
// 90 and scale 2, world (10, 4) becomes (0, 4), then (4, 0), then (2, 0). An axis of scale 0
// cannot be undone and gives 0.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 origin = position();
  Vec3 scale = lossyScale();
  Vec2 p = Vec2(world.x - origin.x, world.y - origin.y).Rotated(-rotation());
  auto div = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
  return {div(p.x, scale.x), div(p.y, scale.y), div(world.z - origin.z, scale.z)};
}

void Transform::Moved(bool turnedOrScaled) {
  // A root reads its local values directly, so only its children hold anything to mark.
  if (parent_)
    MarkStale();
  else
    MarkChildrenStale();
  // A turn or a scale reaches its children's parts too. A move below a
  // parent changes where its own colliders sit on their body; a root
  // carries them along.
  if (turnedOrScaled)
    entity_.Changed();
  else if (parent_)
    entity_.TellPartsChanged();
}

void Transform::MarkStale() {
  if (stale_) return;
  stale_ = true;
  MarkChildrenStale();
}

void Transform::MarkChildrenStale() {
  if (!childrenFresh_) return;
  childrenFresh_ = false;
  for (Entity* child : children_) child->transform_.MarkStale();
}

// The same sums, in the same order, as reading through the parents each time.
void Transform::Refresh() const {
  // Needs a parent. Reading its scale refreshes it when it is stale, which climbs as far up as
  // needed.
  const Transform& p = parent_->transform_;
  const Vec3 ps = p.lossyScale();
  worldScale_ = {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
  worldRotation_ = p.rotation() + localRotation_;
  worldPosition_ = p.TransformPoint(localPosition_);
  stale_ = false;
  // Tells the parent that a child now holds values. Without this its next move would skip the
  // children and leave this one outdated.
  p.childrenFresh_ = true;
}

void Transform::SetPosition(Vec3 p) {
  localPosition_ = parent_ ? parent_->transform().InverseTransformPoint(p) : p;
  Moved();
}

void Transform::SetRotation(float degrees) {
  // The difference is not wrapped: 10 degrees under a parent at 350 is stored as -340.
  localRotation_ = parent_ ? degrees - parent_->transform().rotation() : degrees;
  Moved(true);
}

void Transform::SetRight(Vec2 direction) {
  // A vector shorter than about 1e-6 gives no usable direction, so the rotation stays as it was.
  if (direction.SqrMagnitude() < 1e-12f) return;
  SetRotation(direction.Angle());
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  Entity* target = newParent ? &newParent->entity() : nullptr;
  if (target == parent_) return;
  for (Entity* e = target; e; e = e->transform().parent_)
    if (e == &entity_) return;  // would make a cycle
  // World values and activity are read while the old parent is still linked; afterwards they would
  // come from the new one.
  Vec3 worldPos = position();
  float worldRot = rotation();
  Vec3 worldScale = lossyScale();
  bool wasActive = entity_.activeInHierarchy();
  if (parent_) {
    // From the back: a pool's holder takes thousands of instances in, and the
    // one spawned next is the one it took in last.
    auto& siblings = parent_->transform().children_;
    const auto at = std::find(siblings.rbegin(), siblings.rend(), &entity_);
    // A reverse iterator's base lies one past the element it names, so stepping on once makes
    // base() point at the entity itself.
    if (at != siblings.rend()) siblings.erase(std::next(at).base());
  }
  parent_ = target;
  if (parent_) parent_->transform().children_.push_back(&entity_);
  // Whether it had a parent before or not, what it kept no longer holds.
  stale_ = false;
  // A root's flag may be true while its children hold fresh values. Cleared first, it cannot make
  // MarkStale return early and leave them outdated.
  MarkStale();
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    if (parent_) {
      Vec3 ps = parent_->transform().lossyScale();
      // World scale 6 under a parent of scale 2 is stored as 3. A parent scale of 0 leaves the
      // world value undivided, unlike in InverseTransformPoint.
      auto div = [](float v, float s) { return s != 0 ? v / s : v; };
      localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    } else {
      localScale_ = worldScale;
    }
    // The scale was written directly, so whatever was worked out since SetRotation has to be
    // marked again.
    Moved();
  }
  entity_.Changed();
  entity_.OnHierarchyActiveMaybeChanged(wasActive);
}

// An index out of range, negative ones included, throws std::out_of_range.
Transform& Transform::GetChild(int index) const { return children_.at(index)->transform(); }

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->transform().children_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i] == &entity_) return static_cast<int>(i);
  return 0;
}

void Transform::SetAsLastSibling() {
  if (!parent_) return;
  auto& siblings = parent_->transform().children_;
  std::erase(siblings, &entity_);
  siblings.push_back(&entity_);
}

// Takes one name per pass and looks among direct children only. The first match wins with no going
// back: of two children named "Body", only the first is searched for "Weapon". An empty path gives
// this transform, and a trailing slash is ignored.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Entity* child : at->children_)
      if (child->name() == name) { next = &child->transform(); break; }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == &ancestor) return true;
  return false;
}

}  // namespace engine
