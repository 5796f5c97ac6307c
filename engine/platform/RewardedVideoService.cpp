#include "engine/platform/RewardedVideoService.h"

#include <algorithm>

namespace engine {

void RewardedVideoService::AddListener(RewardedVideoListener* listener) {
  if (listener && !HasListener(listener)) listeners_.push_back(listener);
}

void RewardedVideoService::RemoveListener(RewardedVideoListener* listener) { std::erase(listeners_, listener); }

bool RewardedVideoService::HasListener(const RewardedVideoListener* listener) const {
  return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
}

void RewardedVideoService::Update(float realSeconds) {
  Advance(realSeconds);
  notices_.Deliver();
}

// The listeners of the moment the notice is delivered; a listener may leave,
// or go altogether, while an earlier one is being told.
void RewardedVideoService::Notify(std::function<void(RewardedVideoListener&)> notice) {
  notices_.Post([this, notice = std::move(notice)] {
    const std::vector<RewardedVideoListener*> told = listeners_;
    for (RewardedVideoListener* listener : told)
      if (HasListener(listener)) notice(*listener);
  });
}

void RewardedVideoService::Later(std::function<void()> step) { notices_.Post(std::move(step)); }

}  // namespace engine
