#pragma once
#include <vector>

namespace engine {

// Remembers when each clip last played so that a clip asked for again within
// its minimum interval is dropped: two hundred hits landing in one frame make
// one hit sound, not two hundred.
class ClipThrottle {
 public:
  // True, and the time is noted, when the clip may play now.
  bool Allow(int clip, double now, float minInterval);
  void Forget() { lastPlayed_.clear(); }

 private:
  std::vector<double> lastPlayed_;  // by clip index
};

}  // namespace engine
