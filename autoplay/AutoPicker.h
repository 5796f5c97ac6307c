#pragma once
#include "autoplay/ThinkTime.h"
#include "engine/core/WorldSystem.h"

namespace engine {
class World;
}

namespace swarmbreak {

class ButtonLearnSkill;

// Picks a skill at every level-up offer the way a fair player would: an
// evolution first, then a further level of a weapon already held, then a new
// weapon, then anything on offer. Headless runs (no one to tap) always have
// it; windowed runs with --autoplay.
class AutoPicker : public engine::WorldSystem {
 public:
  explicit AutoPicker(engine::World& world) : world_(world) {}

  void AfterRoutines() override;

  // Real seconds an offer stays on screen before it is picked.
  static constexpr float kThinkSeconds = 0.25f;

 private:
  static int Preference(const ButtonLearnSkill& offer);

  engine::World& world_;
  ThinkTime think_{kThinkSeconds};
};

}  // namespace swarmbreak
