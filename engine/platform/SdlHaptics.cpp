/*
 * Opens SDL's first haptic device for simple rumble. The constructor leaves device_ set only if
 * rumble is ready, and Pulse() relies on that.
 */
#include "engine/platform/SdlHaptics.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

SdlHaptics::SdlHaptics() {
  subsystemStarted_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
  if (subsystemStarted_ && SDL_NumHaptics() > 0) {
    device_ = SDL_HapticOpen(0);
    if (device_ && SDL_HapticRumbleInit(device_) != 0) {
      SDL_HapticClose(device_);
      device_ = nullptr;
    }
  }
  if (!device_) Log::Info("No haptic device; vibration is off");
}

SdlHaptics::~SdlHaptics() {
  if (device_) SDL_HapticClose(device_);
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Pulse(float strength, std::chrono::milliseconds length) {
  if (!device_) return;
  // A negative length would become a huge unsigned one, so it is raised to 0; a strength of 1.5
  // plays as 1.0.
  SDL_HapticRumblePlay(device_, std::clamp(strength, 0.0f, 1.0f), static_cast<Uint32>(std::max<int64_t>(0, length.count())));
}

}  // namespace engine
