#pragma once
#include "autoplay/ThinkTime.h"
#include "engine/core/WorldSystem.h"

namespace engine {
class World;
}

namespace swarmbreak {

// Leaves the result screen for the autoplay once it has been read: a look of
// a couple of seconds, then its finish button, which saves the profile and
// goes home. Only windowed autoplay runs meet it: a headless run ends with
// its battle.
class AutoResultFinisher : public engine::WorldSystem {
 public:
  explicit AutoResultFinisher(engine::World& world) : world_(world) {}

  void AfterRoutines() override;

  // Real seconds the result stays up before the finish button is pressed.
  static constexpr float kThinkSeconds = 2.5f;

 private:
  engine::World& world_;
  ThinkTime think_{kThinkSeconds};
  bool pressed_ = false;
};

}  // namespace swarmbreak
