/*
 * Takes one video unit round a loop of load, show and destroy. Two flags hold the state: hasVideo_
 * from the loaded notice until the show, showing_ from the show until the close or a failure to
 * show. The service's notices can concern other units or another component's showing, so each
 * handler first checks that the notice is its own.
 */
#include "store/RewardAd.h"

#include "engine/core/Log.h"
#include "engine/platform/RewardedVideoService.h"
#include "store/RewardedAdService.h"

namespace swarmbreak {

void RewardAd::Fields(engine::FieldList<RewardAd>& f) { f.Field("adUnitId", &RewardAd::adUnitId); }

void RewardAd::Awake() {
  videos_ = RewardedAdService::Videos();
  if (!videos_) return;
  videos_->AddListener(this);
  LoadRewardedAd();
}

// The program may have let its video service go first, as it quits.
void RewardAd::OnDestroy() {
  if (videos_ && videos_ == RewardedAdService::Videos()) videos_->RemoveListener(this);
  videos_ = nullptr;
}

void RewardAd::LoadRewardedAd() {
  // Cleared before the request, so HasVideo stays false until the service answers.
  hasVideo_ = false;
  if (videos_) videos_->Load(adUnitId);
}

void RewardAd::ShowRewardedAd() {
  // The flag only repeats the last notice heard, so the service itself is asked as well.
  if (!videos_ || !hasVideo_ || showing_ || !videos_->IsLoaded(adUnitId)) {
    engine::Log::Error(STR_NOT_READY);
    return;
  }
  engine::Log::Info(STR_SHOWING);
  hasVideo_ = false;
  // Set before Show, so that an answer given inside that call is already taken as this component's
  // own.
  showing_ = true;
  videos_->Show(adUnitId);
}

void RewardAd::DestroyRewardedAd() {
  engine::Log::Info(STR_DESTROYING);
  hasVideo_ = false;
  // LoadRewardedAd clears only hasVideo_; left set, showing_ would block every later show.
  showing_ = false;
  LoadRewardedAd();
}

void RewardAd::OnVideoLoaded(const std::string& unitId) {
  if (unitId != adUnitId) return;
  hasVideo_ = true;
  engine::Log::Info(std::string(STR_LOADED) + unitId);
}

// A failure that says nothing is the platform's fault, not the network's.
void RewardAd::OnVideoFailedToLoad(const std::string& unitId, const std::string& error) {
  if (unitId != adUnitId) return;
  hasVideo_ = false;
  engine::Log::Error(error.empty() ? std::string(STR_LOAD_UNEXPECTED) : std::string(STR_LOAD_FAILED) + error);
}

// The video was used up by the attempt all the same.
void RewardAd::OnVideoFailedToShow(const std::string& unitId, const std::string& error) {
  if (!IsMyShowing(unitId)) return;
  engine::Log::Warning("Rewarded ad could not be shown: " + error);
  DestroyRewardedAd();
}

// Paying does not end the showing: showing_ stays set until the close, which loads the next video.
void RewardAd::OnRewardEarned(const std::string& unitId) {
  if (IsMyShowing(unitId) && CollectRewards) CollectRewards();
}

void RewardAd::OnVideoClosed(const std::string& unitId, bool) {
  if (IsMyShowing(unitId)) DestroyRewardedAd();
}

}  // namespace swarmbreak
