#include "home/MergeSuccessPopupUI.h"

#include <algorithm>
#include <cmath>

#include "common/Extensions.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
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
constexpr const char* kNoValue = "---";
constexpr engine::Color kManyBurstColor{1.0f, 0.84f, 0.29f, 1.0f};  // the gold of the titles

void ShowPart(engine::Entity* part, bool shown) {
  if (part) part->SetActive(shown);
}
void ShowPart(engine::Component* part, bool shown) {
  if (part) part->entity().SetActive(shown);
}
void SetLabel(engine::Label* label, const std::string& text) {
  if (label) label->SetText(text);
}

const RarityData* TierOf(Rarity rarity) {
  const StaticData* catalogue = shop::Catalogue();
  return catalogue ? catalogue->raritiesData.GetData(rarity) : nullptr;
}

// The stat a merge raises: hit points for an item that has them, else attack.
struct MergeStat {
  bool hitPoints = false;
  int oldValue = 0;
  int newValue = 0;
};
MergeStat StatOfMerge(Rarity oldRarity, int inputLevel, const UserEquipment& output) {
  MergeStat stat;
  const StaticData* catalogue = shop::Catalogue();
  const auto* record = catalogue ? dynamic_cast<const EquipmentData*>(catalogue->items.Find(output.itemId)) : nullptr;
  const RarityData* oldTier = TierOf(oldRarity);
  const RarityData* newTier = TierOf(output.rarity);
  if (!record || !oldTier || !newTier) return stat;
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
  f.Field("goMaxLevel", &MergeSuccessPopupUI::goMaxLevel);
  f.Field("tmpOldMaxLevel", &MergeSuccessPopupUI::tmpOldMaxLevel).Field("tmpNewMaxLevel", &MergeSuccessPopupUI::tmpNewMaxLevel);
  f.Field("goStat", &MergeSuccessPopupUI::goStat).Field("imgStat", &MergeSuccessPopupUI::imgStat);
  f.Field("tmpOldStat", &MergeSuccessPopupUI::tmpOldStat).Field("tmpNewStat", &MergeSuccessPopupUI::tmpNewStat);
  f.Field("tfResults", &MergeSuccessPopupUI::tfResults).Field("prefabItem", &MergeSuccessPopupUI::prefabItem);
  f.Field("imgBurst", &MergeSuccessPopupUI::imgBurst);
  f.Field("btnClose", &MergeSuccessPopupUI::btnClose).Field("btnClose2", &MergeSuccessPopupUI::btnClose2);
}

void MergeSuccessPopupUI::Awake() {
  if (tfContent) contentOrigin_ = tfContent->anchoredPosition;
  for (engine::Button* button : {btnClose, btnClose2})
    if (button)
      button->AddListener([this] {
        PlayClickSound();
        Hide();
      });
}

bool MergeSuccessPopupUI::IsShown() const { return entity().activeSelf(); }

void MergeSuccessPopupUI::Hide() {
  Reset();
  DestroyCells();
  entity().SetActive(false);
}

void MergeSuccessPopupUI::Reset() {
  StopAllRoutines();
  if (tfContent) tfContent->anchoredPosition = contentOrigin_;
  ShowPart(goSingle, false);
  ShowPart(goMany, false);
  ShowPart(goTitle, false);
  ShowPart(btnClose, false);
  ShowPart(btnClose2, false);
  ShowPart(imgBurst, false);
  burstAgeMs_ = -1;
}

void MergeSuccessPopupUI::ShowOne(const UserEquipment& input, std::shared_ptr<UserEquipment> output) {
  if (!output) return;
  entity().SetActive(true);
  Reset();
  DestroyCells();
  for (engine::Label* label : {tmpOldMaxLevel, tmpNewMaxLevel, tmpOldStat, tmpNewStat}) SetLabel(label, kNoValue);
  ShowPart(tmpName, false);
  ShowPart(goTitle, true);
  ShowPart(goSingle, true);
  if (itemOutput) itemOutput->Init(output);
  const RarityData* tier = TierOf(output->rarity);
  StartBurst(tier ? tier->color : engine::Color::White());
  StartRoutine(RevealOne(input.rarity, input.enchantLevel, std::move(output)));
}

void MergeSuccessPopupUI::ShowMany(std::vector<std::shared_ptr<UserEquipment>> results) {
  if (tfResults) {
    const int rows = (static_cast<int>(results.size()) + kPerRow - 1) / kPerRow;
    tfResults->sizeDelta.y = static_cast<float>(rows + 1) * itemH;
  }
  if (results.empty()) return;
  entity().SetActive(true);
  Reset();
  DestroyCells();
  ShowPart(goTitle, true);
  ShowPart(goMany, true);
  StartBurst(kManyBurstColor);
  StartRoutine(RevealMany(std::move(results)));
}

engine::Routine MergeSuccessPopupUI::RevealOne(Rarity oldRarity, int inputLevel, std::shared_ptr<UserEquipment> output) {
  co_await engine::WaitRealMs(500);
  const EquipmentLook look = EquipmentLook::Of(*output);
  if (tmpName) {
    tmpName->SetText(look.title);
    tmpName->color = look.color;
    ShowPart(tmpName, true);
  }
  co_await engine::WaitRealMs(300);
  const RarityData* oldTier = TierOf(oldRarity);
  const RarityData* newTier = TierOf(output->rarity);
  if (oldTier) SetLabel(tmpOldMaxLevel, std::to_string(oldTier->enchantMaxLevel));
  if (newTier) SetLabel(tmpNewMaxLevel, std::to_string(newTier->enchantMaxLevel));
  co_await engine::WaitRealMs(300);
  const MergeStat stat = StatOfMerge(oldRarity, inputLevel, *output);
  if (imgStat) imgStat->sprite = stat.hitPoints ? "icon_stat_hp" : "icon_stat_atk";
  SetLabel(tmpOldStat, Extensions::ToShortString(stat.oldValue));
  SetLabel(tmpNewStat, Extensions::ToShortString(stat.newValue));
  ShowPart(btnClose, true);
}

engine::Routine MergeSuccessPopupUI::RevealMany(std::vector<std::shared_ptr<UserEquipment>> results) {
  const float pause = results.size() <= 10 ? 250 : 50;
  const engine::Template* cell = prefabItem.get();
  for (const auto& result : results) {
    co_await engine::WaitRealMs(pause);
    engine::Entity* made = cell && tfResults ? cell->Instantiate(world(), &tfResults->entity()) : nullptr;
    if (!made) continue;
    if (auto* mini = made->GetComponentInChildren<GachaRewardItemMini>(true)) mini->Init(*result);
    cells_.push_back(made);
  }
  ShowPart(btnClose2, true);
}

void MergeSuccessPopupUI::DestroyCells() {
  for (engine::Entity* cell : cells_) {
    cell->SetActive(false);
    world().Destroy(cell);
  }
  cells_.clear();
}

void MergeSuccessPopupUI::StartBurst(const engine::Color& color) {
  if (!imgBurst) return;
  imgBurst->color = color;
  burstAgeMs_ = 0;
  ShowPart(imgBurst, true);
}

// The burst swells out of the result with a flash, then breathes slowly
// behind it until the popup closes.
void MergeSuccessPopupUI::Update() {
  if (!imgBurst || burstAgeMs_ < 0) return;
  burstAgeMs_ += engine::Time::unscaledDeltaTime() * 1000;
  const float swell = std::min(burstAgeMs_ / kBurstMs, 1.0f);
  const float eased = 1 - (1 - swell) * (1 - swell) * (1 - swell);
  const float breath = 0.04f * std::sin(burstAgeMs_ / kBreathMs * 2 * 3.14159265f);
  const float scale = 0.2f + 0.95f * eased + 0.15f * std::sin(swell * 3.14159265f) + breath;
  imgBurst->entity().transform().SetLocalScale({scale, scale, 1});
  imgBurst->color.a = 0.55f + 0.45f * (1 - swell);
}

}  // namespace swarmbreak
