#pragma once
#include <chrono>

namespace engine {

// A short vibration of the device, for hits and pick-ups.
class Haptics {
 public:
  virtual ~Haptics() = default;
  // strength from 0 to 1.
  virtual void Pulse(float strength, std::chrono::milliseconds length) = 0;
};

}  // namespace engine
