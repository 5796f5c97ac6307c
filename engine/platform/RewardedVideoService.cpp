#include "engine/platform/RewardedVideoService.h"

namespace engine {

void RewardedVideoService::Update(float realSeconds) {
  Advance(realSeconds);
  notices_.Deliver();
}

void RewardedVideoService::Notify(std::function<void(RewardedVideoListener&)> notice) {
  notices_.Post([this, notice = std::move(notice)] {
    if (listener_) notice(*listener_);
  });
}

}  // namespace engine
