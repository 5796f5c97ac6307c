#include "engine/audio/ClipThrottle.h"

#include <limits>

namespace engine {

bool ClipThrottle::Allow(int clip, double now, float minInterval) {
  if (clip >= static_cast<int>(lastPlayed_.size())) lastPlayed_.resize(clip + 1, -std::numeric_limits<double>::infinity());
  double& last = lastPlayed_[clip];
  // A hair of slack so that "exactly one interval later" is not lost to rounding of the clock.
  if (now - last < minInterval - 1e-6) return false;
  last = now;
  return true;
}

}  // namespace engine
