#pragma once
#include "common/EdgeScreenType.h"
#include "engine/core/Vector.h"

namespace swarmbreak {

// The geometry of shots that bounce off the edges of the visible screen: the
// mirror turn at an edge, and the nudges that keep a shot from skimming
// along an edge for ever.
class ScreenBounce {
 public:
  // The direction mirrored on the edge: sideways for LEFT and RIGHT, up and
  // down for TOP and BOTTOM; unchanged for NONE.
  static engine::Vec3 Reflect(engine::Vec3 direct, EdgeScreenType edge);
  // A plain drill's nudge after a bounce: a new direction within 15 degrees
  // of +x (after a side edge) or of +y (after the top or bottom) is blended
  // half way toward the other axis, not renormalised.
  static engine::Vec3 NudgeDrill(engine::Vec3 direct, EdgeScreenType edge);
  // The respawning shots' nudge: within 15 degrees of +x it turns half way
  // toward +y, else within 15 degrees of +y half way toward +x.
  static engine::Vec3 NudgeRoamer(engine::Vec3 direct);

  static constexpr float NudgeBelowDegrees = 15;
};

}  // namespace swarmbreak
