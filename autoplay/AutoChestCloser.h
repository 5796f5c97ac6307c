#pragma once
#include "autoplay/ThinkTime.h"
#include "engine/core/WorldSystem.h"

namespace engine {
class World;
}

namespace swarmbreak {

// Gets a treasure chest out of the way for runs without a player: once its
// cards have had a short look it presses skip (which lays them all out),
// then close, which resumes the game. The video chest's extra skills are
// not watched for. Headless runs (no one to tap) always have it; windowed
// runs with --autoplay.
class AutoChestCloser : public engine::WorldSystem {
 public:
  explicit AutoChestCloser(engine::World& world) : world_(world) {}

  void AfterRoutines() override;

  // Real seconds between looking at the chest and each press.
  static constexpr float kThinkSeconds = 0.5f;

 private:
  engine::World& world_;
  ThinkTime think_{kThinkSeconds};
};

}  // namespace swarmbreak
