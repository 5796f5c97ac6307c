#pragma once
#include "engine/platform/Haptics.h"

struct _SDL_Haptic;

namespace engine {

// Vibrates the first haptic device SDL finds; without one (a desktop, a
// headless run) every pulse does nothing.
class SdlHaptics : public Haptics {
 public:
  SdlHaptics();
  ~SdlHaptics() override;
  SdlHaptics(const SdlHaptics&) = delete;
  SdlHaptics& operator=(const SdlHaptics&) = delete;

  bool HasDevice() const { return device_ != nullptr; }
  void Pulse(float strength, std::chrono::milliseconds length) override;

 private:
  _SDL_Haptic* device_ = nullptr;
  bool subsystemStarted_ = false;
};

}  // namespace engine
