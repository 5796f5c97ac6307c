#pragma once
#include "engine/core/Vector.h"

namespace swarmbreak {

// Angles and turns between directions in the plane of play.
class VectorArc {
 public:
  // The unsigned angle in degrees; 0 when either vector is (nearly) zero.
  static float Angle(engine::Vec3 a, engine::Vec3 b);
  // Turns `a` toward `b` by the fraction `t` of the angle between them; the
  // length goes from a's to b's in step.
  static engine::Vec3 Slerp(engine::Vec3 a, engine::Vec3 b, float t);
};

}  // namespace swarmbreak
