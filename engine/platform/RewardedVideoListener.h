#pragma once
#include <string>

namespace engine {

// What a rewarded-video service tells the game, always from the game's own
// pump, never from inside the call that asked.
class RewardedVideoListener {
 public:
  virtual ~RewardedVideoListener() = default;
  virtual void OnVideoServiceReady() {}
  virtual void OnVideoLoaded(const std::string& unitId) { (void)unitId; }
  virtual void OnVideoFailedToLoad(const std::string& unitId, const std::string& error) {
    (void)unitId;
    (void)error;
  }
  virtual void OnVideoFailedToShow(const std::string& unitId, const std::string& error) {
    (void)unitId;
    (void)error;
  }
  // Comes before OnVideoClosed, when the player watched to the end.
  virtual void OnRewardEarned(const std::string& unitId) { (void)unitId; }
  // Every video that was shown ends with this, earned or not.
  virtual void OnVideoClosed(const std::string& unitId, bool earned) {
    (void)unitId;
    (void)earned;
  }
};

}  // namespace engine
