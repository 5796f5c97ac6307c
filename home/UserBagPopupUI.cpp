/*
 * Runs both panels' Init on each opening of the bag, after the base popup's own Open; a panel left
 * unset is skipped.
 */
#include "home/UserBagPopupUI.h"

#include "home/GearPanelUI.h"
#include "home/InventoryUI_v2.h"

namespace swarmbreak {

void UserBagPopupUI::Fields(engine::FieldList<UserBagPopupUI>& f) {
  f.Include<PopupUI>();
  f.Field("gearPanel", &UserBagPopupUI::gearPanel).Field("inventory", &UserBagPopupUI::inventory);
}

void UserBagPopupUI::Open() {
  PopupUI::Open();
  if (gearPanel) gearPanel->Init();
  if (inventory) inventory->Init();
}

}  // namespace swarmbreak
