#pragma once
#include "engine/core/Vector.h"

namespace swarmbreak {

// A boss that turns its model to look at the hero or at a point.
class ITurnFaceable {
 public:
  virtual ~ITurnFaceable() = default;
  virtual bool IsFaceLeft() const = 0;
  virtual void SetFaceLeft(bool faceLeft) = 0;
  virtual void TurnFaceToEnemy() = 0;
  virtual void TurnFaceToPoint(engine::Vec3 point) = 0;
};

}  // namespace swarmbreak
