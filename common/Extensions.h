#pragma once
#include <cassert>
#include <cstdint>
#include <string>

#include "common/EdgeScreenType.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"

namespace engine {
class Transform;
}  // namespace engine

namespace swarmbreak {

// Shared helpers: the short number and time formats of the interface labels, a
// delayed call, a random pick, the two movement steps and the screen-edge test.
class Extensions {
 public:
  // 1010 -> "1.01K", 1009 -> "1K", 2500000 -> "2.50M"; below 1000 grouped in full.
  static std::string ToShortStringK(int num);
  static std::string ToShortStringK(int64_t num);
  // Grouped in full below a million: 999999 -> "999,999", 1500000 -> "1.50M".
  static std::string ToShortString(int64_t num);
  static std::string ToShortString(int num);
  static std::string ToShortString(float num);
  // 480 -> "8 hour(s) and 0 minute(s)".
  static std::string MinToHoursString(int minutes);
  // A survival time as the profile stores it: whole seconds, halves to the
  // even neighbour. Every screen that shows a run's time rounds through it,
  // so the result screen and the campaign screen agree on the same run.
  static int SurvivalSeconds(float seconds);
  // The number in full with the current thousands separator.
  static std::string Grouped(int64_t num);

  // Calls `callback` once after `time` seconds of game time, unless `owner` is
  // disabled, deactivated or destroyed first. The callback waits in the
  // routine's own frame, so a delayed call made mid-battle stays off the heap.
  template <class Callback>
  static engine::RoutineId StartDelayAction(engine::Component& owner, float time, Callback callback) {
    return owner.StartRoutine(CallAfter(time, std::move(callback)));
  }

  // A uniformly drawn element; the list must not be empty.
  template <class List>
  static const auto& GetRandomElement(const List& list) {
    assert(!list.empty());
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
  }

  // Moves in x and y by direction × speed × the frame's delta time; z stays.
  static void MoveTransformWithoutPhysic(engine::Transform& transform, engine::Vec2 direction, float speed);
  // The same with the fixed step's delta time.
  static void MoveTransformWithPhysic(engine::Transform& transform, engine::Vec2 direction, float speed);

  // The screen edge the transform has reached, through the current viewport
  // source; NONE while there is none.
  static EdgeScreenType CheckTriggerEdgeScreen(const engine::Transform& transform);
  // LEFT below x 0.07, RIGHT above 0.93, BOTTOM below y 0.04, TOP above 0.96, in that order.
  static EdgeScreenType EdgeOfViewport(engine::Vec2 viewport);

 private:
  template <class Callback>
  static engine::Routine CallAfter(float time, Callback callback) {
    co_await engine::WaitSeconds(time);
    callback();
  }
};

}  // namespace swarmbreak
