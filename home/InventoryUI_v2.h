#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "common/ItemEnums.h"
#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Button;
class Entity;
class ScrollList;
class Label;
}  // namespace engine

namespace swarmbreak {

class PlayerSaveData;
class StaticData;
class UserEquipment;
class UserItem;

// The bag: every item not worn, then the stacks of design materials and
// tickets held, five to a row, in the order the sort button chooses.
class InventoryUI_v2 : public engine::Component {
 public:
  static constexpr int numberOfCellsPerRow = 5;
  static constexpr int minSort = 1;
  static constexpr int maxSort = 3;

  static void Fields(engine::FieldList<InventoryUI_v2>& f);

  void Awake() override;
  // Sorted by enchant level, rebuilt and shown.
  void Init();
  void OnClickSort();
  void OnClickMerge();

  // The entries shown for a sort: the bag's items, then one stack per bag
  // currency held.
  static std::vector<std::shared_ptr<UserItem>> BuildData(SortInventoryType sortType, PlayerSaveData& save,
                                                          const StaticData& content);
  // The caption term of the sort button.
  static std::string_view SortTerm(SortInventoryType sortType);
  // The bag's items in the sort's order (stable): by enchant level then
  // rarity, or by rarity then record id, highest first.
  static std::vector<std::shared_ptr<UserEquipment>> SortedBag(SortInventoryType sortType,
                                                               std::vector<std::shared_ptr<UserEquipment>> bag);

  SortInventoryType sortType = SortInventoryType::ENCHANT_LEVEL;
  std::vector<std::shared_ptr<UserItem>> data;
  engine::Entity* goNotiEmpty = nullptr;
  engine::ScrollList* scrollList = nullptr;
  engine::Button* btnSort = nullptr;
  engine::Button* btnMerge = nullptr;
  engine::Label* tmpSort = nullptr;

 private:
  void Rebuild();
  void Reload();
};

}  // namespace swarmbreak
