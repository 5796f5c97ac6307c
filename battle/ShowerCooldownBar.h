#pragma once
#include "common/EventParam.h"
#include "engine/core/Component.h"
#include "engine/templates/FieldCodec.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRef.h"

namespace swarmbreak {

class CooldownBarSprite;

// On the hero: after every learned skill it makes sure the cooldown bar
// follows the main weapon that is in use, finding it among the hero's
// children (an evolution replaces the weapon the bar followed).
class ShowerCooldownBar : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  static void Fields(engine::FieldList<ShowerCooldownBar>& f);

  engine::TemplateRef prefabCooldownBar{"Props/CooldownBar"};
  float marginY = -1;  // placed as the hit-point bar is
  float marginX = 0;
  CooldownBarSprite* bar = nullptr;

 private:
  void OnSkillLevelUp(engine::Component* sender, const EventParam& param);
  bool FollowsEnabledSource() const;
};

}  // namespace swarmbreak
