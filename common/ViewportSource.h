#pragma once
#include "engine/core/Vector.h"

namespace swarmbreak {

// Converts world positions to the main camera's viewport (0 … 1 each way, origin
// at the bottom left). The battle camera provides it while it is enabled.
class ViewportSource {
 public:
  virtual ~ViewportSource() = default;
  virtual engine::Vec2 WorldToViewportPoint(engine::Vec3 world) const = 0;

  // The current source; null while no camera provides one.
  static const ViewportSource* Current();
  static void SetCurrent(const ViewportSource* source);
};

}  // namespace swarmbreak
