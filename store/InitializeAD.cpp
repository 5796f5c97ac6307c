#include "store/InitializeAD.h"

#include "engine/core/Log.h"
#include "engine/platform/RewardedVideoService.h"
#include "store/RewardedAdService.h"

namespace swarmbreak {

void InitializeAD::Awake() {
  videos_ = RewardedAdService::Videos();
  if (!videos_) return;
  videos_->AddListener(this);
  videos_->Initialize();
}

void InitializeAD::OnDestroy() { StopListening(); }

// Only the start it asked for is its business: the screens' own starts of
// the service later are theirs.
void InitializeAD::OnVideoServiceReady() {
  engine::Log::Info(STR_INITIALISED);
  StopListening();
}

// The program may have let its video service go first, as it quits.
void InitializeAD::StopListening() {
  if (videos_ && videos_ == RewardedAdService::Videos()) videos_->RemoveListener(this);
  videos_ = nullptr;
}

}  // namespace swarmbreak
