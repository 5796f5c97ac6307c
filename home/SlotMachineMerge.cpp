/*
 * Holds one item of the merge machine and shows either it or the empty socket. Place sets the
 * item, the availableItem flag and both views together, so changing userEquipment directly would
 * leave them out of step.
 */
#include "home/SlotMachineMerge.h"

#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "home/ItemInventory.h"
#include "progression/UserEquipment.h"

namespace swarmbreak {

void SlotMachineMerge::Fields(engine::FieldList<SlotMachineMerge>& f) {
  f.Field("itemSlotUI", &SlotMachineMerge::itemSlotUI).Field("goEmpty", &SlotMachineMerge::goEmpty);
  f.Field("btnSlot", &SlotMachineMerge::btnSlot).Field("slotType", &SlotMachineMerge::type);
}

void SlotMachineMerge::Awake() {
  if (btnSlot)
    btnSlot->AddListener([this] {
      // onClick is looked up at the tap, so it may be set after Awake; until then taps do nothing.
      if (onClick) onClick(*this);
    });
}

void SlotMachineMerge::Place(std::shared_ptr<UserEquipment> item) {
  userEquipment = std::move(item);
  availableItem = userEquipment != nullptr;
  if (itemSlotUI) {
    itemSlotUI->entity().SetActive(availableItem);
    itemSlotUI->Init(userEquipment);
  }
  if (goEmpty) goEmpty->SetActive(!availableItem);
}

void SlotMachineMerge::Clear() { Place(nullptr); }

}  // namespace swarmbreak
