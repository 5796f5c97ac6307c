#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Collider;
}

namespace swarmbreak {

class ShieldElement;
class ShieldSkill;

// A ring of blades turning about the hero, one clockwise turn every two
// seconds. Every collider of the group is a blade; the blades come out for
// the skill's active time and go back in for its interval, the first time
// one second plus an interval after the group was made.
class GroupShield : public engine::Component {
 public:
  static constexpr float TurnSeconds = 2;
  static constexpr float LeadSeconds = 1;

  void Init(ShieldSkill* skill);
  void Update() override;

  static void Fields(engine::FieldList<GroupShield>&) {}

  std::vector<engine::Collider*> colliders;
  std::vector<ShieldElement*> shields;
  ShieldSkill* skillBase = nullptr;
  float refreshTime = 0;
  bool isActiveShield = false;
  bool isInit = false;

 private:
  void SetBladesOut(bool out);
};

}  // namespace swarmbreak
