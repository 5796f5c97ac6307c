#pragma once
#include <span>
#include <utility>

#include "engine/core/Entity.h"
#include "engine/core/Vector.h"
#include "engine/tween/PathCurve.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// The ways to start a tween. Each takes the value at its start when its delay
// is over and ends exactly on its target value.
class Tweens {
 public:
  static Tween Move(Transform& transform, Vec3 to, float duration);
  static Tween MoveLocal(Transform& transform, Vec3 to, float duration);
  // From where the entity stands through every point in order, at constant speed.
  static Tween Path(Transform& transform, std::span<const Vec3> points, float duration,
                    PathType type = PathType::Linear);
  // `hops` arcs rising `power` units above the straight line to `to`.
  static Tween Jump(Transform& transform, Vec3 to, float power, int hops, float duration);
  // To `degrees` through every degree between, so a tween to 720 spins twice.
  static Tween Rotate(Transform& transform, float degrees, float duration);
  static Tween Scale(Transform& transform, Vec3 to, float duration);
  static Tween Scale(Transform& transform, float to, float duration) { return Scale(transform, Vec3(to, to, to), duration); }
  // Swings by `punch` and back about where it started, `vibrato` times, each
  // swing smaller; swings the other way reach `elasticity` (0 to 1) of those.
  static Tween PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  static Tween PunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

  // Any float (an alpha, a fill amount) through a getter and a setter. The
  // tween lives no longer than `owner` (null: belongs to no entity).
  template <class Get, class Set>
  static Tween To(Entity* owner, Get get, Set set, float to, float duration) {
    return Custom(owner, [get = std::move(get)]() mutable { return TweenValue::Of(static_cast<float>(get())); },
                  [set = std::move(set)](const TweenValue& v) mutable { set(v.x); }, TweenValue::Of(to), duration);
  }
  template <class Get, class Set>
  static Tween ToColor(Entity* owner, Get get, Set set, Color to, float duration) {
    return Custom(owner, [get = std::move(get)]() mutable { return TweenValue::Of(Color(get())); },
                  [set = std::move(set)](const TweenValue& v) mutable { set(v.color()); }, TweenValue::Of(to), duration);
  }

  static int Kill(const Entity& target, bool complete = false) { return Manager().Kill(target, complete); }
  static int Kill(TweenId id, bool complete = false) { return Manager().Kill(id, complete); }
  static int KillAll(bool complete = false) { return Manager().KillAll(complete); }
  static bool IsTweening(const Entity& target) { return Manager().IsTweening(target); }
  static bool IsTweening(TweenId id) { return Manager().IsTweening(id); }

 private:
  static TweenManager& Manager();
  static TweenManager& ManagerOf(const Transform& transform);
  static Tween Custom(Entity* owner, TweenReader read, TweenWriter write, TweenValue to, float duration);
  static Tween Punch(TweenKind kind, Transform& transform, Vec3 punch, float duration, int vibrato, float elasticity);
};

}  // namespace engine
