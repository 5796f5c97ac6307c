#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/ItemEnums.h"
#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"
#include "home/ItemMergeUI.h"

namespace engine {
class Button;
class Label;
class ScrollList;
}  // namespace engine

namespace swarmbreak {

class UserEquipment;

// The merge screen's list of items, five to a row: what the hero wears
// first (it can be raised where it is), then the bag in the sort's order.
class MergeInventoryPanelUI : public engine::Component {
 public:
  static constexpr int numberOfCellsPerRow = 5;
  using MarkOf = std::function<ItemMergeUI::MachineMark(const UserEquipment&)>;

  static void Fields(engine::FieldList<MergeInventoryPanelUI>& f);

  void Awake() override;
  // Sorted by rarity; every cell tap goes to `onClickItem` with the cell's id,
  // and `markOf` says how each item stands towards the machine.
  void Init(ItemInventory::Callback onClickItem, MarkOf markOf);
  // The items again, as the profile holds them now.
  void Reload();
  // Every cell in view shows its item's machine mark again.
  void RefreshMarks();
  void OnClickSort();
  // The cell with that id, or null.
  ItemMergeUI* FindCell(const std::string& cellId) const;

  SortInventoryType sortType = SortInventoryType::RARITY;
  std::vector<std::shared_ptr<UserEquipment>> data;
  std::map<std::string, ItemMergeUI*> dictEquipment;
  engine::ScrollList* scrollList = nullptr;
  engine::Button* btnSort = nullptr;
  engine::Label* tmpSort = nullptr;
  engine::Entity* goNotiEmpty = nullptr;
  ItemInventory::Callback OnClickItem;

 private:
  void BindCell(engine::Entity& cell, int index);

  MarkOf markOf_;
};

}  // namespace swarmbreak
