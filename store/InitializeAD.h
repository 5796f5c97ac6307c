#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/platform/RewardedVideoListener.h"

namespace engine {
class RewardedVideoService;
}

namespace swarmbreak {

// Start-up's part in the rewarded videos: it starts the platform's video
// service once, as the program comes up, before any screen asks for a video.
// The service answers on the game's own pump, the main thread, so nothing
// else needs setting up for that.
class InitializeAD : public engine::Component, public engine::RewardedVideoListener {
 public:
  static constexpr std::string_view STR_INITIALISED = "Ads Initialised !!";

  void Awake() override;
  void OnDestroy() override;

  void OnVideoServiceReady() override;

 private:
  void StopListening();

  engine::RewardedVideoService* videos_ = nullptr;  // while listening
};

}  // namespace swarmbreak
