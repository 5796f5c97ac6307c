#pragma once
#include <memory>

#include "common/ItemEnums.h"
#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace swarmbreak {

class ItemInventory;
class UserEquipment;

// One of the hero's six gear slots: the worn item, or the slot's outline.
class SlotGearUI : public engine::Component {
 public:
  static void Fields(engine::FieldList<SlotGearUI>& f);

  void Awake() override;
  // Shows the worn item; none empties the slot.
  void Init(std::shared_ptr<UserEquipment> equipment);
  void OnClick();

  ItemType type = ItemType::NONE;
  ItemInventory* itemUI = nullptr;
  engine::Image* imgEmpty = nullptr;  // the slot's symbol while nothing is worn
  engine::Button* btnSlot = nullptr;
  bool isEmpty = true;
  std::shared_ptr<UserEquipment> userEquipment;
};

}  // namespace swarmbreak
