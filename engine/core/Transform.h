#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

class Entity;

// Where an entity is: position, rotation about the view axis (degrees,
// counter-clockwise) and scale, relative to its parent. The world values of
// an entity with a parent are worked out through the parents when first read
// and kept until it or one of its parents moves: a crowd's sprites and
// colliders read them many times a frame.
class Transform {
 public:
  explicit Transform(Entity& owner) : entity_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Entity& entity() const { return entity_; }

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Moved();
  }
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    Moved(true);
  }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    localScale_ = s;
    Moved(true);
  }

  Vec3 position() const {
    if (!parent_) return localPosition_;
    if (stale_) Refresh();
    return worldPosition_;
  }
  void SetPosition(Vec3 p);
  // Moves in x and y only; z is kept.
  void SetPosition2D(Vec2 p) { SetPosition(Vec3(p, position().z)); }
  float rotation() const {
    if (!parent_) return localRotation_;
    if (stale_) Refresh();
    return worldRotation_;
  }
  void SetRotation(float degrees);
  // Product of the scales down the hierarchy (no skew is modelled).
  Vec3 lossyScale() const {
    if (!parent_) return localScale_;
    if (stale_) Refresh();
    return worldScale_;
  }

  // The local x axis in the world, and the local y axis.
  Vec2 right() const { return Vec2::FromAngle(rotation()); }
  Vec2 up() const { return Vec2::FromAngle(rotation() + 90.0f); }
  // Turns the entity so its right axis points along `direction`.
  void SetRight(Vec2 direction);

  void Translate(Vec3 delta) { SetPosition(position() + delta); }
  Vec3 TransformPoint(Vec3 local) const;
  // Where `local` lies from the entity's position in x and y: scaled and
  // turned with it (TransformPoint less the position).
  Vec2 TransformOffset(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  Transform* parent() const;
  // Re-parents; keeps the world position, rotation and scale when asked to.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Entity*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  // Room for `count` children, so taking them in later does not allocate.
  void ReserveChildren(size_t count) { children_.reserve(count); }
  Transform& GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetAsLastSibling();
  // A descendant by a slash-separated path of names ("Body/Weapon").
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;

 private:
  friend class Entity;
  friend class World;
  // Its local values changed: its world values, and those of everything
  // below it, are to be worked out again. The parts that take
  // OnEntityChanged hear of every change but a root's move.
  void Moved(bool turnedOrScaled = false);
  void MarkStale();
  void MarkChildrenStale();
  void Refresh() const;

  Entity& entity_;
  Entity* parent_ = nullptr;
  std::vector<Entity*> children_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_ = Vec3::One();
  // The world values, worked out through the parent; kept only while it has
  // one. A stale transform's descendants are all stale as well.
  mutable bool stale_ = true;
  // Whether a child may have worked out its world values since this last
  // moved. While none has, they are all stale already and a move need not
  // visit them: a crowd moves a few times a frame and its children are read
  // at most once, by the draw.
  mutable bool childrenFresh_ = false;
  mutable float worldRotation_ = 0;
  mutable Vec3 worldPosition_{};
  mutable Vec3 worldScale_ = Vec3::One();
};

}  // namespace engine
