/*
 * Measures and interpolates directions, with a guard in both methods against dividing by a
 * near-zero length.
 */
#include "weapons/VectorArc.h"

#include <algorithm>
#include <cmath>

namespace swarmbreak {
namespace {
constexpr float kRadToDeg = 57.2957795f;
}  // namespace

float VectorArc::Angle(engine::Vec3 a, engine::Vec3 b) {
  const float lengths = a.Magnitude() * b.Magnitude();
  if (lengths < 1e-15f) return 0;
  // Rounding can push the ratio just past 1, where acos gives NaN.
  return std::acos(std::clamp(a.Dot(b) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

engine::Vec3 VectorArc::Slerp(engine::Vec3 a, engine::Vec3 b, float t) {
  const float lengthA = a.Magnitude();
  const float lengthB = b.Magnitude();
  if (lengthA < 1e-15f || lengthB < 1e-15f) return engine::Vec3::Lerp(a, b, t);
  const engine::Vec2 from = a.xy() / lengthA;
  const engine::Vec2 to = b.xy() / lengthB;
  // The sign picks the shorter way round: from (1,0) to (0,1) the turn is +90, so t = 0.5 gives 45
  // degrees.
  const float turn = std::atan2(from.Cross(to), from.Dot(to)) * kRadToDeg;
  const engine::Vec2 way = from.Rotated(turn * t) * (lengthA + (lengthB - lengthA) * t);
  return {way.x, way.y, a.z + (b.z - a.z) * t};
}

}  // namespace swarmbreak
