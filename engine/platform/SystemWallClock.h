#pragma once
#include "engine/platform/WallClock.h"

namespace engine {

// The device's own clock and time zone.
class SystemWallClock : public WallClock {
 public:
  WallClockReading Read() const override;
};

}  // namespace engine
