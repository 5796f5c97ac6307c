#pragma once
#include "autoplay/ThinkTime.h"
#include "engine/core/WorldSystem.h"

namespace engine {
class World;
}

namespace swarmbreak {

class ReviveUI;

// Takes the revive offer for the autoplay, as a player would: a short look,
// then the "watch video" button. The video plays on the program's video
// overlay; when no video comes on screen (none loaded, or it failed or was
// closed) the offer is given up with its own give-up button, so the run ends
// instead of waiting. The offer comes once per run; runs without autoplay
// leave it alone and its count-down runs out.
class AutoReviver : public engine::WorldSystem {
 public:
  explicit AutoReviver(engine::World& world) : world_(world) {}

  void AfterRoutines() override;

  // Real seconds the offer stays up before the video is asked for.
  static constexpr float kThinkSeconds = 0.6f;
  // Real seconds after asking with no video on screen before giving up.
  static constexpr float kGiveUpSeconds = 3.0f;

 private:
  enum class Step { Looking, Watching, GaveUp };

  void Watch(ReviveUI& offer, double now);
  bool VideoOnScreen() const;

  engine::World& world_;
  ThinkTime think_{kThinkSeconds};
  Step step_ = Step::Looking;
  double lastVideoSeen_ = 0;
};

}  // namespace swarmbreak
