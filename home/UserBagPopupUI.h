#pragma once
#include "shell/PopupUI.h"

namespace swarmbreak {

class GearPanelUI;
class InventoryUI_v2;

// The bag screen: the hero's gear above, the bag below.
class UserBagPopupUI : public PopupUI {
 public:
  static void Fields(engine::FieldList<UserBagPopupUI>& f);

  void Open() override;

  GearPanelUI* gearPanel = nullptr;
  InventoryUI_v2* inventory = nullptr;
};

}  // namespace swarmbreak
