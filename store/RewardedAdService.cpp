#include "store/RewardedAdService.h"

#include "engine/core/Log.h"
#include "engine/platform/RewardedVideoService.h"

namespace swarmbreak {
namespace {

engine::RewardedVideoService* programVideos = nullptr;

}  // namespace

void RewardedAdService::UseVideos(engine::RewardedVideoService* videos) { programVideos = videos; }

engine::RewardedVideoService* RewardedAdService::Videos() { return programVideos; }

void RewardedAdService::Fields(engine::FieldList<RewardedAdService>& f) { f.Field("adUnitId", &RewardedAdService::adUnitId); }

void RewardedAdService::Start() {
  videos_ = programVideos;
  if (!videos_) return;
  videos_->AddListener(this);
  videos_->Initialize();
  RequestRewarded();
}

// The program may have let its video service go first (it does as it quits,
// before the last scene is taken down): only one still in use is touched.
void RewardedAdService::OnDestroy() {
  if (videos_ && videos_ == programVideos) videos_->RemoveListener(this);
  videos_ = nullptr;
}

void RewardedAdService::RequestRewarded() { LoadRewardedAd(); }

void RewardedAdService::LoadRewardedAd() {
  hasVideo_ = false;
  engine::Log::Info(STR_LOADING);
  if (videos_) videos_->Load(adUnitId);
}

void RewardedAdService::ShowRewardedAd(int id) {
  if (!hasVideo_) {
    LoadRewardedAd();
    return;
  }
  if (!videos_ || showingFor_ || !videos_->IsLoaded(adUnitId)) return;
  showingFor_ = id;
  hasVideo_ = false;
  videos_->Show(adUnitId);
}

void RewardedAdService::OnVideoLoaded(const std::string& unitId) {
  if (unitId != adUnitId) return;
  hasVideo_ = true;
  engine::Log::Info(std::string(STR_LOADED) + unitId);
}

void RewardedAdService::OnVideoFailedToLoad(const std::string& unitId, const std::string& error) {
  if (unitId != adUnitId) return;
  hasVideo_ = false;
  engine::Log::Error(std::string(STR_LOAD_FAILED) + error);
}

// A video that could not be shown is used up all the same: load the next.
// Another service of the same unit hears of it too, but only the one that
// asked for the show loads again.
void RewardedAdService::OnVideoFailedToShow(const std::string& unitId, const std::string& error) {
  if (unitId != adUnitId || !showingFor_) return;
  engine::Log::Warning("Rewarded ad could not be shown: " + error);
  showingFor_.reset();
  LoadRewardedAd();
}

void RewardedAdService::OnRewardEarned(const std::string& unitId) {
  if (unitId != adUnitId || !showingFor_) return;
  const int id = *showingFor_;
  showingFor_.reset();
  collectRewards(id);
  LoadRewardedAd();
}

// Closed before the end: nothing is earned, and the video is gone.
void RewardedAdService::OnVideoClosed(const std::string& unitId, bool earned) {
  if (unitId != adUnitId || earned || !showingFor_) return;
  showingFor_.reset();
  LoadRewardedAd();
}

}  // namespace swarmbreak
