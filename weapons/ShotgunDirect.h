#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/templates/FieldCodec.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Transform;
}

namespace swarmbreak {

// The pellet pattern of one shotgun level: markers laid out under `main`,
// one pellet flying from the hero toward each. The group is turned to the
// aim before a blast; it waits switched off until its level comes.
class ShotgunDirect : public engine::Component {
 public:
  // Collects the markers, then switches the group off.
  void Awake() override;
  // The group's root: this entity when not authored.
  engine::Transform& Root();

  static void Fields(engine::FieldList<ShotgunDirect>& f);

  std::vector<engine::Transform*> directs;  // every marker below `main`, in hierarchy order
  engine::Transform* main = nullptr;
};

}  // namespace swarmbreak
