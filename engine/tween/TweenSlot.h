#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/tween/Ease.h"
#include "engine/tween/InlineFunction.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/PathCurve.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenValue.h"

namespace engine {

enum class TweenKind {
  Move,           // world position
  MoveLocal,      // local position
  Path,           // world position along a route
  Jump,           // world position in hops
  Rotate,         // world rotation in degrees
  Scale,          // local scale
  PunchScale,     // local scale swinging about where it started
  PunchPosition,  // local position swinging about where it started
  Custom,         // any value through a getter and a setter
};

using TweenCallback = InlineFunction<void()>;
using TweenReader = InlineFunction<TweenValue()>;
using TweenWriter = InlineFunction<void(const TweenValue&)>;

// Where a tween stands: which loop, how far through it, and whether it is over.
struct TweenProgress {
  int loop = 0;
  float position = 0;
  bool finished = false;
};

// One tween's state, kept in the manager's recycled slab. Fields are public
// because the builders and the manager are its only users.
struct TweenSlot {
  // Takes the start value (and builds the route) when the delay is over.
  void Begin(Entity* target);
  TweenProgress ProgressNow() const;
  // Where a kill-with-completion leaves the tween.
  TweenProgress EndOfPlay() const;
  TweenValue ValueAt(TweenProgress progress) const;
  void Apply(Entity* target, const TweenValue& value);
  // Back to a free slot; keeps the route's storage for the next user.
  void Release();

  // identity
  uint32_t index = 0;  // place in the manager's slab, fixed for the slot's life
  bool live = false;
  uint32_t generation = 0;
  uint64_t serial = 0;     // order of creation
  uint64_t firstPass = 0;  // the first update pass that may advance it
  bool hasTarget = false;
  EntityRef target;
  TweenId id;

  // timing
  TweenKind kind = TweenKind::Move;
  float duration = 0;
  float delay = 0;
  double elapsed = 0;  // since creation, delay included
  int loops = 1;       // -1 loops for ever
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  bool unscaled = false;
  bool started = false;

  // shape
  TweenValue from;
  TweenValue to;  // the end value; the swing for punches
  float jumpPower = 0;
  int jumpCount = 1;
  int vibrato = 10;
  float elasticity = 1;
  PathType pathType = PathType::Linear;
  std::vector<Vec3> waypoints;
  PathCurve path;

  TweenReader read;
  TweenWriter write;
  TweenCallback onComplete;

 private:
  TweenValue Shape(float eased) const;
};

}  // namespace engine
