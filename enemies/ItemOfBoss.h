#pragma once
#include "common/EventParam.h"
#include "engine/core/Component.h"

namespace swarmbreak {

// Something of the boss's that goes when the boss dies: back to "Bullet"
// if it is out there.
class ItemOfBoss : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnBossDie(engine::Component* sender, const EventParam& param);
};

}  // namespace swarmbreak
