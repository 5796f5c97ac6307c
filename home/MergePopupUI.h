#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "home/ItemMergeUI.h"
#include "progression/MergeData.h"
#include "shell/PopupUI.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace swarmbreak {

class MergeInventoryPanelUI;
class MergeSuccessPopupUI;
class SlotMachineMerge;
class UserEquipment;

// The merge screen, opened from the bag. By hand: the first item tapped is
// the main item, the items that may join it light up in the list, and the
// machine takes as many more as the main item's tier asks for; the result
// shows beside them and the merge button merges. Auto merge merges every
// three copies of an item at Rare or below at once.
class MergePopupUI : public PopupUI {
 public:
  static constexpr std::string_view STR_HINT_PICK_MAIN = "Merge/HintPickMain";
  static constexpr std::string_view STR_HINT_PICK_SUBS = "Merge/HintPickSubs";
  static constexpr std::string_view STR_HINT_READY = "Merge/HintReady";
  static constexpr std::string_view STR_HINT_TOP_TIER = "Merge/HintTopTier";
  static constexpr std::string_view STR_HINT_NOTHING = "Merge/HintNothing";

  static void Fields(engine::FieldList<MergePopupUI>& f);

  void Awake() override;
  void Open() override;
  // Takes the success popup down with the page: it is drawn apart from it.
  void Close() override;

  // A tap on the list's cell with that id.
  void OnClickItem(const std::string& cellId);
  void OnClickSlot(SlotMachineMerge& slot);
  void OnClickMerge();
  void OnClickAutoMerge();
  void OnClickBack();
  // Every slot empty, the sub slots and the merge button hidden, nothing selected.
  void ClearMachine();

  MergeInventoryPanelUI* inventoryPanelUI = nullptr;
  MergeSuccessPopupUI* mergeSuccessPopupUI = nullptr;
  SlotMachineMerge* slotTargetEquipment = nullptr;
  SlotMachineMerge* slotMachineMergeMain = nullptr;
  SlotMachineMerge* slotMachineMergeSub = nullptr;
  SlotMachineMerge* slotMachineMergeSub2 = nullptr;
  engine::Button* btnBack = nullptr;
  engine::Button* btnMerge = nullptr;
  engine::Button* btnAutoMerge = nullptr;
  engine::Label* tmpHint = nullptr;

  MergeData curMergeData;
  // The items in the machine in the order they were placed, the main one
  // first. Items, not list cells: the list reuses its cells as it scrolls.
  std::vector<std::shared_ptr<UserEquipment>> listSelected;
  std::shared_ptr<UserEquipment> userEquipTarget;

 private:
  SlotMachineMerge* FreeSlot() const;
  std::vector<SlotMachineMerge*> SubSlots() const;
  bool IsSelected(const UserEquipment& item) const;
  ItemMergeUI::MachineMark MarkOf(const UserEquipment& item) const;
  void SetUpMachine(const std::shared_ptr<UserEquipment>& main, const MergeData& setup);
  void ShowMergeButton();
  void ShowHint(std::string_view term, const std::string& extra = {});
  void AfterMerge();
};

}  // namespace swarmbreak
