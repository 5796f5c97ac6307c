#pragma once
#include "engine/core/Component.h"

namespace swarmbreak {

// Keeps its entity, and whatever services sit on it, across scene loads.
class DontDestroyObject : public engine::Component {
 public:
  void Awake() override { entity().SetSurvivesSceneLoad(true); }
};

}  // namespace swarmbreak
