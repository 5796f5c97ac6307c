#pragma once
#include <vector>

#include "common/EventParam.h"
#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Label;
}

namespace swarmbreak {

class SlotGearUI;

// The hero's gear: the six slots with what is worn, and the attack and hit
// points it makes. Follows every change of equipment while shown.
class GearPanelUI : public engine::Component {
 public:
  static void Fields(engine::FieldList<GearPanelUI>& f);

  void OnEnable() override;
  void OnDisable() override;

  void Init();
  void UpdateStatUI();
  void UpdateGearUI();

  std::vector<SlotGearUI*> slots;
  engine::Label* tmpAttack = nullptr;
  engine::Label* tmpHitPoint = nullptr;

 private:
  void OnEquipmentChanged(engine::Component*, const EventParam&) { Init(); }
  void OnEnchanted(engine::Component*, const EventParam&) { UpdateStatUI(); }
};

}  // namespace swarmbreak
