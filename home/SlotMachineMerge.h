#pragma once
#include <functional>
#include <memory>

#include "common/ItemEnums.h"
#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Button;
class Entity;
}  // namespace engine

namespace swarmbreak {

class ItemInventory;
class UserEquipment;

// One slot of the merge machine: the main item, one of the items it
// consumes, or (type NONE) the preview of the result. Empty, it shows its
// socket; tapping it tells the merge screen.
class SlotMachineMerge : public engine::Component {
 public:
  static void Fields(engine::FieldList<SlotMachineMerge>& f);

  void Awake() override;
  void Place(std::shared_ptr<UserEquipment> item);
  void Clear();

  ItemInventory* itemSlotUI = nullptr;
  engine::Entity* goEmpty = nullptr;
  engine::Button* btnSlot = nullptr;
  SlotMergeType type = SlotMergeType::NONE;
  std::shared_ptr<UserEquipment> userEquipment;
  bool availableItem = false;
  std::function<void(SlotMachineMerge&)> onClick;  // set by the merge screen
};

}  // namespace swarmbreak
