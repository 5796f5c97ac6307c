#pragma once
#include "engine/core/Component.h"

namespace swarmbreak {

// Starts the battle scene: the run's skill record starts empty (before the
// hero learns its first weapon), the run is not yet survived, the one revive
// is available again, and the battle music plays.
class GameplayScene : public engine::Component {
 public:
  void Awake() override;
  void Start() override;
};

}  // namespace swarmbreak
