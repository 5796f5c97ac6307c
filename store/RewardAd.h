#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/platform/RewardedVideoListener.h"
#include "engine/templates/FieldList.h"

namespace engine {
class RewardedVideoService;
}

namespace swarmbreak {

// A rewarded video of its own, beside the shared RewardedAdService: it loads
// one video of its unit as it is made, shows it on request and tells
// `CollectRewards` once the player has watched it to the end. A video is
// good for one showing: once it closes it is destroyed and the next loads.
class RewardAd : public engine::Component, public engine::RewardedVideoListener {
 public:
  static constexpr std::string_view STR_LOAD_FAILED = "Rewarded ad failed to load an ad with error : ";
  static constexpr std::string_view STR_LOAD_UNEXPECTED =
      "Unexpected error: Rewarded load event fired with null ad and null error.";
  static constexpr std::string_view STR_LOADED = "Rewarded ad loaded with response : ";
  static constexpr std::string_view STR_NOT_READY = "Rewarded ad is not ready yet.";
  static constexpr std::string_view STR_SHOWING = "Showing rewarded ad.";
  static constexpr std::string_view STR_DESTROYING = "Destroying rewarded ad.";

  static void Fields(engine::FieldList<RewardAd>& f);

  void Awake() override;
  void OnDestroy() override;

  void LoadRewardedAd();
  // Without a loaded video it only says so; nothing is shown or loaded.
  void ShowRewardedAd();
  // Lets the video go and loads the next one.
  void DestroyRewardedAd();
  bool HasVideo() const { return hasVideo_; }

  // The ad unit it plays; the platform's test unit unless authored.
  std::string adUnitId = "swarmbreak.rewarded.test";
  std::function<void()> CollectRewards;

  void OnVideoLoaded(const std::string& unitId) override;
  void OnVideoFailedToLoad(const std::string& unitId, const std::string& error) override;
  void OnVideoFailedToShow(const std::string& unitId, const std::string& error) override;
  void OnRewardEarned(const std::string& unitId) override;
  void OnVideoClosed(const std::string& unitId, bool earned) override;

 private:
  // Notices of this unit about the video this component showed.
  bool IsMyShowing(const std::string& unitId) const { return showing_ && unitId == adUnitId; }

  engine::RewardedVideoService* videos_ = nullptr;
  bool hasVideo_ = false;
  bool showing_ = false;
};

}  // namespace swarmbreak
