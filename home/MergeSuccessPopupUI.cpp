/*
 * Fills and animates the popup that shows what a merge made. ShowOne and ShowMany follow the same
 * order: raise the popup, switch it on, clear what an earlier show left, then start the burst and
 * a routine that reveals the results step by step. The routine brings up a close button only as
 * its last step, and that button's listener calls Hide. Meanwhile Update animates the burst, for
 * as long as burstAgeMs_ is 0 or more. Reset is the common way back to an empty popup, both before
 * a show and on hiding.
 */
#include "home/MergeSuccessPopupUI.h"

#include <algorithm>
#include <cmath>

#include "common/Extensions.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "home/ClickSound.h"
#include "home/EquipmentLook.h"
#include "home/GachaRewardItemMini.h"
#include "home/ItemInventory.h"
#include "home/ShopLookup.h"
#include "progression/EquipmentData.h"
#include "progression/ItemHelper.h"

namespace swarmbreak {
namespace {
// Fills the four value labels until RevealOne reaches them. A max level whose tier has no record
// keeps it.
constexpr const char* kSuccessNoValue = "---";
constexpr engine::Color kManyBurstColor{1.0f, 0.84f, 0.29f, 1.0f};  // the gold of the titles

void ShowSuccessPart(engine::Entity* part, bool shown) {
  if (part) part->SetActive(shown);
}
// Switches the entity the component sits on, not the component alone. A null part is skipped, as
// in the overload above.
void ShowSuccessPart(engine::Component* part, bool shown) {
  if (part) part->entity().SetActive(shown);
}
void SetSuccessLabel(engine::Label* label, const std::string& text) {
  if (label) label->SetText(text);
}

// Null while there is no catalogue, so callers test the result before they read a colour, a level
// or a factor from it.
const RarityData* SuccessTierOf(Rarity rarity) {
  const StaticData* catalogue = shop::Catalogue();
  return catalogue ? catalogue->raritiesData.GetData(rarity) : nullptr;
}

// The stat a merge raises: hit points for an item that has them, else attack.
struct SuccessStat {
  bool hitPoints = false;
  int oldValue = 0;
  int newValue = 0;
};
// Both values grow from the same base: the old one with the old tier's factor and the input's
// level, the new one with the output's own tier and level. If a record or tier is missing, the
// default stays, which RevealOne shows as attack going from 0 to 0.
SuccessStat SuccessStatOf(Rarity oldRarity, int inputLevel, const UserEquipment& output) {
  SuccessStat stat;
  const StaticData* catalogue = shop::Catalogue();
  // An id that belongs to an item of another kind gives null from the cast, and so ends in the
  // early return below.
  const auto* record = catalogue ? dynamic_cast<const EquipmentData*>(catalogue->items.Find(output.itemId)) : nullptr;
  const RarityData* oldTier = SuccessTierOf(oldRarity);
  const RarityData* newTier = SuccessTierOf(output.rarity);
  if (!record || !oldTier || !newTier) return stat;
  // An item with both bases counts as a hit point item; its attack is not shown.
  stat.hitPoints = record->hpBase > 0;
  const int base = stat.hitPoints ? record->hpBase : record->atkBase;
  stat.oldValue = ItemHelper::CalculateStat(base, oldTier->rarityK, inputLevel);
  stat.newValue = ItemHelper::CalculateStat(base, newTier->rarityK, output.enchantLevel);
  return stat;
}
}  // namespace

void MergeSuccessPopupUI::Fields(engine::FieldList<MergeSuccessPopupUI>& f) {
  f.Field("tfContent", &MergeSuccessPopupUI::tfContent).Field("goTitle", &MergeSuccessPopupUI::goTitle);
  f.Field("goSingle", &MergeSuccessPopupUI::goSingle).Field("goMany", &MergeSuccessPopupUI::goMany);
  f.Field("itemOutput", &MergeSuccessPopupUI::itemOutput).Field("tmpName", &MergeSuccessPopupUI::tmpName);
  f.Field("tmpOldMaxLevel", &MergeSuccessPopupUI::tmpOldMaxLevel).Field("tmpNewMaxLevel", &MergeSuccessPopupUI::tmpNewMaxLevel);
  f.Field("imgStat", &MergeSuccessPopupUI::imgStat);
  f.Field("tmpOldStat", &MergeSuccessPopupUI::tmpOldStat).Field("tmpNewStat", &MergeSuccessPopupUI::tmpNewStat);
  f.Field("tfResults", &MergeSuccessPopupUI::tfResults).Field("prefabItem", &MergeSuccessPopupUI::prefabItem);
  f.Field("imgBurst", &MergeSuccessPopupUI::imgBurst);
  f.Field("btnClose", &MergeSuccessPopupUI::btnClose).Field("btnClose2", &MergeSuccessPopupUI::btnClose2);
}

void MergeSuccessPopupUI::Awake() {
  // Reset puts the container back to this place.
  if (tfContent) contentOrigin_ = tfContent->anchoredPosition;
  // Read once, before FitResults overwrites the grid's cell size. Were the grid itself taken as
  // the measure later, a short list after a long one would keep the shrunken cells.
  if (auto* grid = tfResults ? tfResults->entity().GetComponent<engine::GridLayoutGroup>() : nullptr)
    resultCellSize_ = grid->cellSize;
  for (engine::Button* button : {btnClose, btnClose2})
    if (button)
      button->AddListener([this] {
        PlayClickSound();
        Hide();
      });
}

bool MergeSuccessPopupUI::IsShown() const { return entity().activeSelf(); }

// Reset also stops a reveal that is still running; otherwise RevealMany would go on adding cells
// to the list emptied here.
void MergeSuccessPopupUI::Hide() {
  Reset();
  DestroyCells();
  entity().SetActive(false);
}

// Stops the running reveal before hiding the parts, so an earlier show cannot switch a close
// button on in the middle of the next one. Cells and label texts are not touched: the callers
// clear those themselves.
void MergeSuccessPopupUI::Reset() {
  StopAllRoutines();
  if (tfContent) tfContent->anchoredPosition = contentOrigin_;
  ShowSuccessPart(goSingle, false);
  ShowSuccessPart(goMany, false);
  ShowSuccessPart(goTitle, false);
  ShowSuccessPart(btnClose, false);
  ShowSuccessPart(btnClose2, false);
  ShowSuccessPart(imgBurst, false);
  burstAgeMs_ = -1;
}

// The popup dims the whole screen, the home's top bar and footer with it: it
// leaves the merge page for the top of the screen's canvas, over the frame.
void MergeSuccessPopupUI::RiseOverTheFrame() {
  engine::Transform& own = entity().transform();
  engine::Transform* top = &own;
  while (top->parent()) top = top->parent();
  if (own.parent() != top) own.SetParent(top, false);
  // Done on every show, even if the parent is already right, because siblings may have been added
  // after it since.
  own.SetAsLastSibling();
}

// A null output returns before anything is changed, so the popup stays as it was.
void MergeSuccessPopupUI::ShowOne(const UserEquipment& input, std::shared_ptr<UserEquipment> output) {
  if (!output) return;
  RiseOverTheFrame();
  entity().SetActive(true);
  Reset();
  DestroyCells();
  for (engine::Label* label : {tmpOldMaxLevel, tmpNewMaxLevel, tmpOldStat, tmpNewStat}) SetSuccessLabel(label, kSuccessNoValue);
  ShowSuccessPart(tmpName, false);
  ShowSuccessPart(goTitle, true);
  ShowSuccessPart(goSingle, true);
  if (itemOutput) itemOutput->Init(output);
  const RarityData* tier = SuccessTierOf(output->rarity);
  StartBurst(tier ? tier->color : engine::Color::White());
  // The input's tier and level go in as plain values, since the reference may be gone by the time
  // the routine resumes after a wait. The output is kept alive by the pointer moved in, and is
  // moved last because its rarity is read above.
  StartRoutine(RevealOne(input.rarity, input.enchantLevel, std::move(output)));
}

void MergeSuccessPopupUI::ShowMany(std::vector<std::shared_ptr<UserEquipment>> results) {
  if (results.empty()) return;
  RiseOverTheFrame();
  entity().SetActive(true);
  Reset();
  DestroyCells();
  // The count has to be taken before the results are moved into the routine below.
  FitResults(static_cast<int>(results.size()));
  ShowSuccessPart(goTitle, true);
  ShowSuccessPart(goMany, true);
  StartBurst(kManyBurstColor);
  StartRoutine(RevealMany(std::move(results)));
}

// One row more than the results fill; a long list shrinks its cells so the
// rows stay above the close button.
void MergeSuccessPopupUI::FitResults(int count) {
  if (!tfResults) return;
  // Rounds up: 12 results give (12 + 4) / 5 = 3 rows, and so a height of 4 * 190 = 760.
  const int rows = (count + kPerRow - 1) / kPerRow;
  tfResults->sizeDelta.y = static_cast<float>(rows + 1) * itemH;
  if (auto* grid = tfResults->entity().GetComponent<engine::GridLayoutGroup>()) {
    // Shares the height of four full rows among the actual ones. With cells of 180 and a spacing
    // of 10, six rows get 760 / 6 = 126.7 each, which leaves a side of 116.7. Up to four rows the
    // minimum below keeps 180. The lower bound of 1 keeps a count of 0 from dividing by zero.
    const float room = kRowsAtFullSize * (resultCellSize_.y + grid->spacing.y) / static_cast<float>(std::max(rows, 1));
    const float side = std::min(resultCellSize_.y, room - grid->spacing.y);
    grid->cellSize = {side, side};
  }
}

// Runs in three beats: the name after 500 ms, the max levels after 800, the stat and the close
// button after 1100.
engine::Routine MergeSuccessPopupUI::RevealOne(Rarity oldRarity, int inputLevel, std::shared_ptr<UserEquipment> output) {
  co_await engine::WaitRealMs(500);
  const EquipmentLook look = EquipmentLook::Of(*output);
  if (tmpName) {
    tmpName->SetText(look.title);
    tmpName->color = look.color;
    ShowSuccessPart(tmpName, true);
  }
  co_await engine::WaitRealMs(300);
  const RarityData* oldTier = SuccessTierOf(oldRarity);
  const RarityData* newTier = SuccessTierOf(output->rarity);
  if (oldTier) SetSuccessLabel(tmpOldMaxLevel, std::to_string(oldTier->enchantMaxLevel));
  if (newTier) SetSuccessLabel(tmpNewMaxLevel, std::to_string(newTier->enchantMaxLevel));
  co_await engine::WaitRealMs(300);
  const SuccessStat stat = SuccessStatOf(oldRarity, inputLevel, *output);
  if (imgStat) imgStat->sprite = stat.hitPoints ? "icon_stat_hp" : "icon_stat_atk";
  SetSuccessLabel(tmpOldStat, Extensions::ToShortString(stat.oldValue));
  SetSuccessLabel(tmpNewStat, Extensions::ToShortString(stat.newValue));
  ShowSuccessPart(btnClose, true);
}

engine::Routine MergeSuccessPopupUI::RevealMany(std::vector<std::shared_ptr<UserEquipment>> results) {
  // Long lists go faster: 10 results take 2.5 seconds, 11 only 0.55.
  const float pause = results.size() <= 10 ? 250 : 50;
  const engine::Template* cell = prefabItem.get();
  for (const auto& result : results) {
    co_await engine::WaitRealMs(pause);
    engine::Entity* made = cell && tfResults ? cell->Instantiate(world(), &tfResults->entity()) : nullptr;
    // Without a template or a container no cell is made, but the loop still runs to its end and
    // the close button appears.
    if (!made) continue;
    if (auto* mini = made->GetComponentInChildren<GachaRewardItemMini>(true)) mini->Init(*result);
    cells_.push_back(made);
  }
  ShowSuccessPart(btnClose2, true);
}

void MergeSuccessPopupUI::DestroyCells() {
  for (engine::Entity* cell : cells_) {
    // Switched off first, so the cell is out of sight whenever the world comes to remove it.
    cell->SetActive(false);
    world().Destroy(cell);
  }
  cells_.clear();
}

void MergeSuccessPopupUI::StartBurst(const engine::Color& color) {
  if (!imgBurst) return;
  imgBurst->color = color;
  // Arms Update. Without a burst image the age stays at the -1 that Reset set.
  burstAgeMs_ = 0;
  ShowSuccessPart(imgBurst, true);
}

// The burst swells out of the result with a flash, then breathes slowly
// behind it until the popup closes.
void MergeSuccessPopupUI::Update() {
  if (!imgBurst || burstAgeMs_ < 0) return;
  burstAgeMs_ += engine::Time::unscaledDeltaTime() * 1000;
  const float swell = std::min(burstAgeMs_ / kBurstMs, 1.0f);
  // Cubic ease-out: fast at first, slow at the end. Halfway through the swell it has already
  // reached 0.875.
  const float eased = 1 - (1 - swell) * (1 - swell) * (1 - swell);
  const float breath = 0.04f * std::sin(burstAgeMs_ / kBreathMs * 2 * 3.14159265f);
  // Starts at 0.2 and settles at 0.2 + 0.95 = 1.15. The half sine adds up to 0.15 in mid-swell and
  // is back at zero by the end, so from then on only the breath of 0.04 either way moves it.
  const float scale = 0.2f + 0.95f * eased + 0.15f * std::sin(swell * 3.14159265f) + breath;
  imgBurst->entity().transform().SetLocalScale({scale, scale, 1});
  // The flash: alpha falls from 1 to 0.55 during the swell and stays there.
  imgBurst->color.a = 0.55f + 0.45f * (1 - swell);
}

}  // namespace swarmbreak
