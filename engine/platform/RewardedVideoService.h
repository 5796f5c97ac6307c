#pragma once
#include <functional>
#include <string>

#include "engine/platform/CallbackQueue.h"
#include "engine/platform/RewardedVideoListener.h"

namespace engine {

// Videos the player may watch for a reward. One video per ad unit is loaded
// ahead and used up by showing it. Outcomes reach the listener from Update().
class RewardedVideoService {
 public:
  virtual ~RewardedVideoService() = default;

  void SetListener(RewardedVideoListener* listener) { listener_ = listener; }
  RewardedVideoListener* listener() const { return listener_; }

  virtual void Initialize() = 0;
  virtual void Load(const std::string& unitId) = 0;
  virtual bool IsLoaded(const std::string& unitId) const = 0;
  virtual void Show(const std::string& unitId) = 0;

  // Called once a frame with real (unscaled) time: a video plays on while the
  // game is paused for it.
  void Update(float realSeconds);

 protected:
  virtual void Advance(float realSeconds) { (void)realSeconds; }
  // Queues a notice for the listener, delivered at the next Update().
  void Notify(std::function<void(RewardedVideoListener&)> notice);

 private:
  RewardedVideoListener* listener_ = nullptr;
  CallbackQueue notices_;
};

}  // namespace engine
