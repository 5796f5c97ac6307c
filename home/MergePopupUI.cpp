/*
 * Runs the merge machine: the player picks a main item from the inventory panel, then the items to
 * merge into it. The state is listSelected, curMergeData and userEquipTarget; listSelected is
 * either empty or starts with the main item, which OnClickMerge relies on. SetUpMachine begins
 * that state and ClearMachine resets it, and the button, hint and cell marks are redrawn after a
 * change. A merge by hand and an automatic one both end in AfterMerge, which clears the machine
 * before the list is reloaded.
 */
#include "home/MergePopupUI.h"

#include <algorithm>

#include "common/SoundEnums.h"
#include "engine/core/Entity.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "home/ClickSound.h"
#include "home/MergeInventoryPanelUI.h"
#include "home/MergeSuccessPopupUI.h"
#include "home/SlotMachineMerge.h"
#include "progression/EquipmentMerge.h"
#include "progression/GameData.h"
#include "shell/IManagerUI.h"
#include "shell/SoundController.h"

namespace swarmbreak {
namespace {
void PlayMergeSound() {
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound(SOUND_TYPE::UI_UPGRADE_SUCCESS);
}
}  // namespace

void MergePopupUI::Fields(engine::FieldList<MergePopupUI>& f) {
  f.Include<PopupUI>();
  f.Field("inventoryPanelUI", &MergePopupUI::inventoryPanelUI)
      .Field("mergeSuccessPopupUI", &MergePopupUI::mergeSuccessPopupUI);
  f.Field("slotTargetEquipment", &MergePopupUI::slotTargetEquipment)
      .Field("slotMachineMergeMain", &MergePopupUI::slotMachineMergeMain);
  f.Field("slotMachineMergeSub", &MergePopupUI::slotMachineMergeSub)
      .Field("slotMachineMergeSub2", &MergePopupUI::slotMachineMergeSub2);
  f.Field("btnBack", &MergePopupUI::btnBack).Field("btnMerge", &MergePopupUI::btnMerge);
  f.Field("btnAutoMerge", &MergePopupUI::btnAutoMerge).Field("tmpHint", &MergePopupUI::tmpHint);
}

void MergePopupUI::Awake() {
  if (btnBack) btnBack->AddListener([this] { OnClickBack(); });
  if (btnMerge) btnMerge->AddListener([this] { OnClickMerge(); });
  if (btnAutoMerge) btnAutoMerge->AddListener([this] { OnClickAutoMerge(); });
  for (SlotMachineMerge* slot : {slotTargetEquipment, slotMachineMergeMain, slotMachineMergeSub, slotMachineMergeSub2})
    if (slot) slot->onClick = [this](SlotMachineMerge& clicked) { OnClickSlot(clicked); };
  ClearMachine();
  if (mergeSuccessPopupUI) mergeSuccessPopupUI->Hide();
}

void MergePopupUI::Open() {
  PopupUI::Open();
  // Cleared before Init, so the marks worked out while the list loads see an empty selection.
  ClearMachine();
  if (mergeSuccessPopupUI) mergeSuccessPopupUI->Hide();
  if (inventoryPanelUI)
    inventoryPanelUI->Init([this](const std::string& cellId) { OnClickItem(cellId); },
                           [this](const UserEquipment& item) { return MarkOf(item); });
}

void MergePopupUI::Close() {
  if (mergeSuccessPopupUI) mergeSuccessPopupUI->Hide();
  PopupUI::Close();
}

void MergePopupUI::OnClickBack() {
  PlayClickSound();
  ClearMachine();
  if (manager) manager->Back();
}

// The sub slots the current setup uses, in filling order: a subCount of 1 gives just the first, 2
// gives both and 0 gives none.
std::vector<SlotMachineMerge*> MergePopupUI::SubSlots() const {
  std::vector<SlotMachineMerge*> subs;
  if (slotMachineMergeSub && curMergeData.subCount > 0) subs.push_back(slotMachineMergeSub);
  if (slotMachineMergeSub2 && curMergeData.subCount > 1) subs.push_back(slotMachineMergeSub2);
  return subs;
}

// The main slot is offered first, so no sub item can be placed while it is empty. Null means the
// machine is full.
SlotMachineMerge* MergePopupUI::FreeSlot() const {
  if (slotMachineMergeMain && !slotMachineMergeMain->availableItem) return slotMachineMergeMain;
  for (SlotMachineMerge* sub : SubSlots())
    if (!sub->availableItem) return sub;
  return nullptr;
}

bool MergePopupUI::IsSelected(const UserEquipment& item) const {
  // Compares addresses, not contents, so a second copy with the same id and rarity is not taken
  // for the one already placed.
  return std::any_of(listSelected.begin(), listSelected.end(), [&](const auto& placed) { return placed.get() == &item; });
}

ItemMergeUI::MachineMark MergePopupUI::MarkOf(const UserEquipment& item) const {
  using Mark = ItemMergeUI::MachineMark;
  // With nothing placed there is no setup to compare with. SELECTED is tested before FITS, or a
  // placed item would be judged as a candidate. Once the machine is full, every item not placed is
  // UNFIT.
  if (listSelected.empty()) return Mark::NONE;
  if (IsSelected(item)) return Mark::SELECTED;
  auto merge = EquipmentMerge::OfGame();
  return FreeSlot() && merge && merge->CanJoin(curMergeData, item) ? Mark::FITS : Mark::UNFIT;
}

void MergePopupUI::ClearMachine() {
  for (SlotMachineMerge* slot : {slotTargetEquipment, slotMachineMergeMain, slotMachineMergeSub, slotMachineMergeSub2})
    if (slot) slot->Clear();
  for (SlotMachineMerge* sub : {slotMachineMergeSub, slotMachineMergeSub2})
    if (sub) sub->entity().SetActive(false);
  listSelected.clear();
  userEquipTarget.reset();
  curMergeData = {};
  if (btnMerge) btnMerge->entity().SetActive(false);
  if (inventoryPanelUI) inventoryPanelUI->RefreshMarks();
  ShowHint(STR_HINT_PICK_MAIN);
}

void MergePopupUI::SetUpMachine(const std::shared_ptr<UserEquipment>& main, const MergeData& setup) {
  curMergeData = setup;
  // The preview is a new item one rarity step above the main one, at the same enchant level. The
  // step is not checked here, so SetupFor must have accepted the item first.
  userEquipTarget = std::make_shared<UserEquipment>(main->itemId, static_cast<Rarity>(static_cast<int>(main->rarity) + 1),
                                                    main->enchantLevel);
  listSelected.clear();
  if (slotMachineMergeSub) slotMachineMergeSub->entity().SetActive(setup.subCount > 0);
  if (slotMachineMergeSub2) slotMachineMergeSub2->entity().SetActive(setup.subCount > 1);
}

void MergePopupUI::OnClickItem(const std::string& cellId) {
  ItemMergeUI* cell = inventoryPanelUI ? inventoryPanelUI->FindCell(cellId) : nullptr;
  auto merge = EquipmentMerge::OfGame();
  if (!cell || !cell->userEquipment || !merge) return;
  const std::shared_ptr<UserEquipment> item = cell->userEquipment;
  SlotMachineMerge* slot = FreeSlot();
  if (!slot) return;
  // An empty main slot means this tap picks the main item. SetUpMachine clears listSelected, so
  // the push below puts the main item at the front.
  if (slot == slotMachineMergeMain) {
    const std::optional<MergeData> setup = merge->SetupFor(*item);
    if (!setup) return ShowHint(STR_HINT_TOP_TIER);
    SetUpMachine(item, *setup);
  } else if (IsSelected(*item) || !merge->CanJoin(curMergeData, *item)) {
    return;
  }
  listSelected.push_back(item);
  slot->Place(item);
  if (slotTargetEquipment) slotTargetEquipment->Place(userEquipTarget);
  ShowMergeButton();
  inventoryPanelUI->RefreshMarks();
}

void MergePopupUI::OnClickSlot(SlotMachineMerge& slot) {
  PlayClickSound();
  if (!slot.availableItem || slot.type == SlotMergeType::NONE) return;
  // The sub items were accepted for this main item, so taking it out empties the whole machine.
  if (slot.type == SlotMergeType::MAIN) return ClearMachine();
  std::erase(listSelected, slot.userEquipment);
  slot.Clear();
  ShowMergeButton();
  if (inventoryPanelUI) inventoryPanelUI->RefreshMarks();
}

void MergePopupUI::ShowMergeButton() {
  // The main item counts too: with a subCount of 2 three items are needed, and with only the main
  // one placed the hint is given 2.
  const int needed = curMergeData.subCount + 1;
  const int placed = static_cast<int>(listSelected.size());
  if (btnMerge) btnMerge->entity().SetActive(placed >= needed);
  if (placed >= needed) ShowHint(STR_HINT_READY);
  else ShowHint(STR_HINT_PICK_SUBS, std::to_string(needed - placed));
}

void MergePopupUI::OnClickMerge() {
  PlayClickSound();
  auto merge = EquipmentMerge::OfGame();
  if (!merge || listSelected.empty() || static_cast<int>(listSelected.size()) < curMergeData.subCount + 1) return;
  const std::shared_ptr<UserEquipment> main = listSelected.front();
  // Built from the values ahead of the merge, so the success popup can show the old rarity and
  // level whatever MergeByHand does to `main`.
  const UserEquipment before(main->itemId, main->rarity, main->enchantLevel);
  const std::vector<std::shared_ptr<UserEquipment>> subs(listSelected.begin() + 1, listSelected.end());
  if (auto merged = merge->MergeByHand(main, subs)) {
    PlayMergeSound();
    if (mergeSuccessPopupUI) mergeSuccessPopupUI->ShowOne(before, merged);
  }
  AfterMerge();
}

void MergePopupUI::OnClickAutoMerge() {
  PlayClickSound();
  auto merge = EquipmentMerge::OfGame();
  if (!merge) return;
  const EquipmentMerge::AutoMergeResult result = merge->AutoMerge();
  // Created items and raised worn ones both count as a merge; looking at the list alone would miss
  // a run that only raised worn items.
  const bool merged = !result.created.empty() || result.upgradedWorn > 0;
  if (merged) PlayMergeSound();
  if (mergeSuccessPopupUI) mergeSuccessPopupUI->ShowMany(result.created);
  AfterMerge();
  // Comes after AfterMerge, because ClearMachine writes the pick-main hint and would replace this
  // one.
  if (!merged) ShowHint(STR_HINT_NOTHING);
}

void MergePopupUI::AfterMerge() {
  ClearMachine();
  if (inventoryPanelUI) inventoryPanelUI->Reload();
}

void MergePopupUI::ShowHint(std::string_view term, const std::string& extra) {
  if (!tmpHint) return;
  std::string text = engine::Localization::Text(term);
  // Only the first {0} is replaced; a text without it is shown unchanged and `extra` is ignored.
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, extra);
  tmpHint->SetText(text);
}

}  // namespace swarmbreak
