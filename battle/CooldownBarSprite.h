#pragma once
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/templates/FieldCodec.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Transform;
}

namespace swarmbreak {

class ICoolDown;

// The main weapon's cooldown bar under the hero. It fills as the next attack
// approaches and empties during the attack; once per cycle, as it passes
// `ActionFill`, it tells the held weapon to swing (EventID::MAIN_WEAPON_ACTION).
class CooldownBarSprite : public engine::Component {
 public:
  static constexpr float ActionFill = 0.8f;

  // `owner` is the component that implements `source`.
  void Follow(ICoolDown& source, engine::Component& owner);
  // The source it follows, while that component still exists; else null.
  ICoolDown* source() const;
  engine::Component* sourceComponent() const;

  void Update() override;

  static void Fields(engine::FieldList<CooldownBarSprite>& f);

  engine::Transform* fill = nullptr;  // scaled horizontally from its left end

 private:
  void Redraw(float remaining, float cooldown);

  ICoolDown* source_ = nullptr;
  engine::Component* sourceComponent_ = nullptr;
  engine::EntityRef sourceEntity_;
  float drawnRemaining_ = std::numeric_limits<float>::quiet_NaN();
  float drawnCooldown_ = std::numeric_limits<float>::quiet_NaN();
  bool armed_ = true;
};

}  // namespace swarmbreak
