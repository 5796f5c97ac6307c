/*
 * Stateless vector maths that reduces each screen edge to an axis, x for the sides and y for the
 * top and bottom.
 */
#include "weapons/ScreenBounce.h"

#include "weapons/VectorArc.h"

namespace swarmbreak {
namespace {
constexpr engine::Vec3 kRight{1, 0, 0};
constexpr engine::Vec3 kUp{0, 1, 0};

bool IsSide(EdgeScreenType edge) { return edge == EdgeScreenType::LEFT || edge == EdgeScreenType::RIGHT; }
}  // namespace

engine::Vec3 ScreenBounce::Reflect(engine::Vec3 direct, EdgeScreenType edge) {
  if (edge == EdgeScreenType::NONE) return direct;
  const engine::Vec3 normal = IsSide(edge) ? kRight : kUp;
  // Takes away twice the part along the normal: (0.6, 0.8) at a side edge becomes (-0.6, 0.8). The
  // normal's sign cancels out, so one axis serves both opposite edges.
  return direct - normal * (2 * direct.Dot(normal));
}

engine::Vec3 ScreenBounce::NudgeDrill(engine::Vec3 direct, EdgeScreenType edge) {
  const engine::Vec3 axis = IsSide(edge) ? kRight : kUp;
  const engine::Vec3 other = IsSide(edge) ? kUp : kRight;
  if (VectorArc::Angle(direct, axis) >= NudgeBelowDegrees) return direct;
  // The blend shortens the vector: (1, 0) becomes (0.5, 0.5), about 0.71 long.
  return direct + (other - direct) * 0.5f;
}

engine::Vec3 ScreenBounce::NudgeRoamer(engine::Vec3 direct) {
  if (VectorArc::Angle(direct, kRight) < NudgeBelowDegrees) return VectorArc::Slerp(direct, kUp, 0.5f);
  if (VectorArc::Angle(direct, kUp) < NudgeBelowDegrees) return VectorArc::Slerp(direct, kRight, 0.5f);
  return direct;
}

}  // namespace swarmbreak
