/*
 * Starts tweens by handing a kind, an entity, a duration and a target value to the TweenManager of
 * the entity's world. Kinds that need more, such as a path's points or a jump's height, write it
 * into the new tween's slot straight after Add. Calls that take a Transform use its entity as the
 * owner; Custom takes its owner and its accessors from the caller.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/World.h"

namespace engine {

TweenManager& Tweens::Manager() { return World::Current().System<TweenManager>(); }

TweenManager& Tweens::ManagerOf(const Transform& transform) {
  return transform.entity().world().System<TweenManager>();
}

Tween Tweens::Move(Transform& transform, Vec3 to, float duration) {
  return ManagerOf(transform).Add(TweenKind::Move, &transform.entity(), duration, TweenValue::Of(to));
}

Tween Tweens::MoveLocal(Transform& transform, Vec3 to, float duration) {
  return ManagerOf(transform).Add(TweenKind::MoveLocal, &transform.entity(), duration, TweenValue::Of(to));
}

// The target is the last point, or the present position when there are no points, which avoids
// calling back() on an empty span.
Tween Tweens::Path(Transform& transform, std::span<const Vec3> points, float duration, PathType type) {
  const Vec3 end = points.empty() ? transform.position() : points.back();
  Tween tween = ManagerOf(transform).Add(TweenKind::Path, &transform.entity(), duration, TweenValue::Of(end));
  TweenSlot* s = tween.slot();
  // The points are copied, so the caller's array need only last for this call.
  s->waypoints.assign(points.begin(), points.end());
  s->pathType = type;
  return tween;
}

Tween Tweens::Jump(Transform& transform, Vec3 to, float power, int hops, float duration) {
  Tween tween = ManagerOf(transform).Add(TweenKind::Jump, &transform.entity(), duration, TweenValue::Of(to));
  TweenSlot* s = tween.slot();
  s->jumpPower = power;
  s->jumpCount = hops;
  return tween;
}

Tween Tweens::Rotate(Transform& transform, float degrees, float duration) {
  return ManagerOf(transform).Add(TweenKind::Rotate, &transform.entity(), duration, TweenValue::Of(degrees));
}

Tween Tweens::Scale(Transform& transform, Vec3 to, float duration) {
  return ManagerOf(transform).Add(TweenKind::Scale, &transform.entity(), duration, TweenValue::Of(to));
}

Tween Tweens::PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(TweenKind::PunchScale, transform, punch, duration, vibrato, elasticity);
}

Tween Tweens::PunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(TweenKind::PunchPosition, transform, punch, duration, vibrato, elasticity);
}

// For a punch the value given to Add is the size of the swing, not a place or scale to end at.
Tween Tweens::Punch(TweenKind kind, Transform& transform, Vec3 punch, float duration, int vibrato, float elasticity) {
  Tween tween = ManagerOf(transform).Add(kind, &transform.entity(), duration, TweenValue::Of(punch));
  TweenSlot* s = tween.slot();
  s->vibrato = vibrato;
  s->elasticity = elasticity;
  return tween;
}

Tween Tweens::Custom(Entity* owner, TweenReader read, TweenWriter write, TweenValue to, float duration) {
  // A tween without an owner has no world to ask, so it goes to the manager of the current one.
  TweenManager& manager = owner ? owner->world().System<TweenManager>() : Manager();
  Tween tween = manager.Add(TweenKind::Custom, owner, duration, to);
  TweenSlot* s = tween.slot();
  s->read = std::move(read);
  s->write = std::move(write);
  return tween;
}

}  // namespace engine
