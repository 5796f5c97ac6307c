#pragma once
#include "home/ItemInventory.h"

namespace swarmbreak {

// A cell of the merge screen's list: the item cell with a badge when the
// item has copies to merge, one when it is worn, and how it stands towards
// the merge machine. Tapping it hands the cell's id to the merge screen.
class ItemMergeUI : public ItemInventory {
 public:
  // Placed in the machine; may still join the main item placed; cannot.
  enum class MachineMark { NONE, SELECTED, FITS, UNFIT };

  static void Fields(engine::FieldList<ItemMergeUI>& f);

  void LoadEmptyUI() override;
  void LoadItemUI() override;
  void OnClickItem() override;
  void ShowMachineMark(MachineMark mark);

  engine::Entity* goAlert = nullptr;
  engine::Entity* goEquipped = nullptr;
  engine::Entity* goSelected = nullptr;
  engine::Entity* goFits = nullptr;    // the glow of a cell that may join
  engine::Entity* goUnfit = nullptr;   // the shade over one that cannot
  bool CanMerge = false;
};

}  // namespace swarmbreak
