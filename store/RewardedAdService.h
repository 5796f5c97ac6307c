#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/platform/RewardedVideoListener.h"
#include "engine/templates/FieldList.h"
#include "store/RewardNotice.h"

namespace engine {
class RewardedVideoService;
}

namespace swarmbreak {

// Every "watch a video for …" button of a scene goes through this one
// component: it keeps one rewarded video loaded, shows it for a reward id,
// and tells `collectRewards` the id once the player has watched it to the
// end. Each listener acts on its own id only. A video that is not ready
// shows nothing and tells nobody; the screens that wait on one keep their
// own way out.
class RewardedAdService : public engine::Component, public engine::RewardedVideoListener {
 public:
  static constexpr std::string_view STR_LOADING = "Loading the rewarded ad.";
  static constexpr std::string_view STR_LOAD_FAILED = "Rewarded ad failed to load an ad with error : ";
  static constexpr std::string_view STR_LOADED = "Rewarded ad loaded with response : ";

  // The platform's video service the game plays on, for every video
  // component of the game; start-up sets it. Without one no video ever loads.
  static void UseVideos(engine::RewardedVideoService* videos);
  static engine::RewardedVideoService* Videos();

  static void Fields(engine::FieldList<RewardedAdService>& f);

  void Start() override;
  void OnDestroy() override;

  void ShowRewardedAd(int id);
  void RequestRewarded();
  void LoadRewardedAd();
  bool HasVideo() const { return hasVideo_; }

  // The rewarded-ad unit of the build; its value is a setting of the content.
  std::string adUnitId = "swarmbreak.rewarded";
  RewardNotice collectRewards;

  void OnVideoLoaded(const std::string& unitId) override;
  void OnVideoFailedToLoad(const std::string& unitId, const std::string& error) override;
  void OnVideoFailedToShow(const std::string& unitId, const std::string& error) override;
  void OnRewardEarned(const std::string& unitId) override;
  void OnVideoClosed(const std::string& unitId, bool earned) override;

 private:
  engine::RewardedVideoService* videos_ = nullptr;
  bool hasVideo_ = false;
  // The reward id of the video on screen, until it pays out or closes.
  std::optional<int> showingFor_;
};

}  // namespace swarmbreak
