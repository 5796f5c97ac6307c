#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/CallbackQueue.h"
#include "engine/platform/RewardedVideoListener.h"

namespace engine {

// Videos the player may watch for a reward. One video per ad unit is loaded
// ahead and used up by showing it. Outcomes reach every listener from
// Update(), so several parts of a scene may use the videos at once; each
// tells its own unit's notices from the others'.
class RewardedVideoService {
 public:
  virtual ~RewardedVideoService() = default;

  // A listener hears every notice delivered while it is added, in the order
  // the listeners were added; adding one twice counts once. One removed
  // (even by another's notice) hears nothing more.
  void AddListener(RewardedVideoListener* listener);
  void RemoveListener(RewardedVideoListener* listener);
  bool HasListener(const RewardedVideoListener* listener) const;

  virtual void Initialize() = 0;
  virtual void Load(const std::string& unitId) = 0;
  virtual bool IsLoaded(const std::string& unitId) const = 0;
  virtual void Show(const std::string& unitId) = 0;

  // Called once a frame with real (unscaled) time: a video plays on while the
  // game is paused for it.
  void Update(float realSeconds);

 protected:
  virtual void Advance(float realSeconds) { (void)realSeconds; }
  // Queues a notice for every listener, delivered at the next Update().
  void Notify(std::function<void(RewardedVideoListener&)> notice);
  // Queues a step of the service itself, run at the next Update() in order
  // with the notices, whoever listens.
  void Later(std::function<void()> step);

 private:
  std::vector<RewardedVideoListener*> listeners_;
  CallbackQueue notices_;
};

}  // namespace engine
