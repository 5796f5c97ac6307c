/*
 * Shows one equipment item with its stat, grade skills, upgrade costs and recycling refund, and
 * carries out the player's clicks on it. Open takes the item from the static selection in
 * GameDynamicData, and Init looks up its data and has the Show methods fill the panel. Those
 * methods use equipmentData and Data() without a test, so they may run only after Init's lookup
 * has succeeded. ShowCosts also settles canEnchant, which the level-up clicks obey. Equipping and
 * unequipping post an event and close the popup, while levelling and recycling fill it again in
 * place.
 */
#include "home/EquipmentInformationPopupUI.h"

#include "common/EventDispatcher.h"
#include "common/Extensions.h"
#include "engine/i18n/Localization.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/ClickSound.h"
#include "home/ItemLook.h"
#include "home/UIManagerHome.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"
#include "progression/GameExtends.h"
#include "progression/GameSystem.h"
#include "progression/ItemHelper.h"
#include "shell/AlertPanel.h"

namespace swarmbreak {
namespace {
// Switches the part's whole entity, not just the component, and accepts a part that is not bound.
void Show(engine::Component* part, bool shown) {
  if (part) part->entity().SetActive(shown);
}

void SetText(engine::Label* label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// Gives null both when the row has no such child and when the child lacks a T, so a row template
// may leave parts out.
template <class T>
T* Part(engine::Entity& row, std::string_view name) {
  engine::Transform* child = row.transform().Find(name);
  return child ? child->entity().GetComponent<T>() : nullptr;
}

const engine::Color kLockedText{0.15f, 0.15f, 0.15f, 1};

// Gives the game data only once its static and player halves both exist, so a caller needs to test
// a single pointer.
GameData* Data() {
  GameData* data = GameData::Instance();
  return data && data->staticData && data->playerData ? data : nullptr;
}

EquipmentSystem* Equipment() {
  GameSystem* system = GameSystem::Instance();
  return system ? system->equipmentSystem.get() : nullptr;
}
}  // namespace

void EquipmentInformationPopupUI::Fields(engine::FieldList<EquipmentInformationPopupUI>& f) {
  f.Include<PopupUI>();
  f.Field("gradeElements", &EquipmentInformationPopupUI::gradeElements);
  f.Field("sprAtkIcon", &EquipmentInformationPopupUI::sprAtkIcon).Field("sprHpIcon", &EquipmentInformationPopupUI::sprHpIcon);
  f.Field("tmpTitle", &EquipmentInformationPopupUI::tmpTitle).Field("tmpLevel", &EquipmentInformationPopupUI::tmpLevel);
  f.Field("tmpTier", &EquipmentInformationPopupUI::tmpTier).Field("tmpDes", &EquipmentInformationPopupUI::tmpDes);
  f.Field("imgIcon", &EquipmentInformationPopupUI::imgIcon).Field("imgIconFrame", &EquipmentInformationPopupUI::imgIconFrame);
  f.Field("imgTierBadge", &EquipmentInformationPopupUI::imgTierBadge).Field("imgDesign", &EquipmentInformationPopupUI::imgDesign);
  f.Field("imgStat", &EquipmentInformationPopupUI::imgStat).Field("tmpStat", &EquipmentInformationPopupUI::tmpStat);
  f.Field("tmpStatNext", &EquipmentInformationPopupUI::tmpStatNext)
      .Field("tmpEquipPreview", &EquipmentInformationPopupUI::tmpEquipPreview);
  f.Field("goGold", &EquipmentInformationPopupUI::goGold).Field("tmpGold", &EquipmentInformationPopupUI::tmpGold);
  f.Field("goDesign", &EquipmentInformationPopupUI::goDesign).Field("tmpDesign", &EquipmentInformationPopupUI::tmpDesign);
  f.Field("imgDesignCost", &EquipmentInformationPopupUI::imgDesignCost);
  f.Field("tmpRecycle", &EquipmentInformationPopupUI::tmpRecycle);
  f.Field("btnEquip", &EquipmentInformationPopupUI::btnEquip).Field("btnUnEquip", &EquipmentInformationPopupUI::btnUnEquip);
  f.Field("btnLevelUp", &EquipmentInformationPopupUI::btnLevelUp)
      .Field("btnLevelUpMax", &EquipmentInformationPopupUI::btnLevelUpMax);
  f.Field("btnRecycle", &EquipmentInformationPopupUI::btnRecycle).Field("btnClose", &EquipmentInformationPopupUI::btnClose);
}

void EquipmentInformationPopupUI::Awake() {
  if (btnEquip) btnEquip->AddListener([this] { OnClickEquip(); });
  if (btnUnEquip) btnUnEquip->AddListener([this] { OnClickUnEquip(); });
  // Both level buttons share one handler; the flag is handed on to EnchantEquipment as isAuto.
  if (btnLevelUp) btnLevelUp->AddListener([this] { OnClickLevelUp(false); });
  if (btnLevelUpMax) btnLevelUpMax->AddListener([this] { OnClickLevelUp(true); });
  if (btnRecycle) btnRecycle->AddListener([this] { OnClickRecycle(); });
  if (btnClose)
    btnClose->AddListener([this] {
      PlayClickSound();
      Back();
    });
}

// The selection in GameDynamicData must be set before this call, since the popup takes no item as
// an argument.
void EquipmentInformationPopupUI::Open() {
  PopupUI::Open();
  Init(GameDynamicData::SelectedEquipment, GameDynamicData::SelectedGearCanEquip);
}

// Holding the shared pointer keeps the item alive for as long as the popup refers to it.
void EquipmentInformationPopupUI::Init(std::shared_ptr<UserEquipment> equipment, bool equip) {
  userEquipment = std::move(equipment);
  canEquip = equip;
  // All grade rows are hidden first, because ShowGrades only turns rows on: after an item with
  // five grades, one with three would otherwise leave two old rows showing.
  for (engine::Entity* row : gradeElements) row->SetActive(false);
  GameData* data = Data();
  // The cast gives null for an unknown id and for an entry that is not equipment, and Init then
  // stops.
  equipmentData = data && userEquipment
                      ? dynamic_cast<const EquipmentData*>(data->staticData->items.Find(userEquipment->itemId))
                      : nullptr;
  if (!equipmentData) return;
  const RarityData* tier = data->staticData->GetRarity(userEquipment->rarity);
  // Without rarity data the present level counts as the highest: an item at level 7 reads 7/7 and
  // offers no level-up.
  const int maxLevel = tier ? tier->enchantMaxLevel : userEquipment->enchantLevel;
  ShowBasics(maxLevel);
  ShowGrades();
  SetText(tmpTier, tier ? engine::Localization::Text(tier->title) : std::string());
  if (tmpTier && tier) tmpTier->color = tier->color;
  // This takes the same maxLevel as the level text and the buttons below, so that all three agree
  // on whether the item can still rise.
  ShowCosts(maxLevel);
  const bool open = userEquipment->enchantLevel < maxLevel;
  Show(btnLevelUp, open);
  Show(btnLevelUpMax, open);
  Show(btnEquip, canEquip);
  Show(btnUnEquip, !canEquip);
  ShowStat(open);
  ShowEquipPreview();
}

// Compares the player's total attack and health now with what they would be with this item on. The
// text is hidden for an item already worn or one that cannot be equipped.
void EquipmentInformationPopupUI::ShowEquipPreview() {
  GameData& data = *Data();
  EquipmentSystem* equipment = Equipment();
  const bool worn = data.playerData->saveData.IsEquipped(*userEquipment);
  Show(tmpEquipPreview, canEquip && !worn && equipment);
  if (!canEquip || worn || !equipment || !tmpEquipPreview) return;
  const PlayerStat now = data.playerData->tempData->PlayerTotalStat();
  const PlayerStat then = equipment->PreviewEquip(*userEquipment);
  std::string text = engine::Localization::Text(STR_PREVIEW_TERM);
  const std::string values[] = {Extensions::ToShortString(now.atk), Extensions::ToShortString(then.atk),
                                Extensions::ToShortString(now.hp), Extensions::ToShortString(then.hp)};
  // The marks {0} to {3} stand for attack now, attack then, health now and health then. Each mark
  // is three characters long, hence the 3 in replace: "{0} > {1}" with 10 and 12 becomes "10 >
  // 12". A mark that the translation leaves out is skipped.
  for (int i = 0; i < 4; ++i)
    if (const size_t at = text.find("{" + std::to_string(i) + "}"); at != std::string::npos)
      text.replace(at, 3, values[i]);
  tmpEquipPreview->SetText(text);
}

void EquipmentInformationPopupUI::ShowBasics(int maxLevel) {
  SetText(tmpLevel, "Level: " + std::to_string(userEquipment->enchantLevel) + "/" + std::to_string(maxLevel));
  if (imgIcon) imgIcon->sprite = ItemLook::Icon(equipmentData, userEquipment->rarity);
  if (imgIconFrame) imgIconFrame->sprite = ItemLook::Frame(userEquipment->rarity);
  if (imgTierBadge) imgTierBadge->sprite = ItemLook::Badge(userEquipment->rarity);
  if (imgDesign) imgDesign->sprite = ItemLook::SlotIcon(equipmentData->slot);
  SetText(tmpDes, engine::Localization::Text(equipmentData->descriptions));
  SetText(tmpTitle, engine::Localization::Text(equipmentData->title));
  // The refund is worked out from the enchant level alone.
  const ResourceEnchant refund = ItemHelper::DownAllLevelEnchant(userEquipment->enchantLevel);
  std::string returned = engine::Localization::Text(STR_REFUND_TERM);
  // Here {0} takes the gold in short form and {1} the full number of designs; only the first
  // occurrence of each is filled.
  for (auto [mark, value] : {std::pair{"{0}", Extensions::ToShortStringK(refund.gold)},
                             std::pair{"{1}", std::to_string(refund.countDesign)}})
    if (const size_t at = returned.find(mark); at != std::string::npos) returned.replace(at, 3, value);
  SetText(tmpRecycle, returned);
}

void EquipmentInformationPopupUI::ShowGrades() {
  const StaticData& content = *Data()->staticData;
  const auto& grades = equipmentData->gradeSkills;
  // The loop ends at the shorter of the two lists: grades beyond the rows are not shown, and spare
  // rows stay hidden as Init left them.
  for (size_t i = 0; i < grades.size() && i < gradeElements.size(); ++i) {
    engine::Entity& row = *gradeElements[i];
    row.SetActive(true);
    const RarityData* tier = content.GetRarity(grades[i].rarity);
    // A grade opens as soon as the item's rarity equals the grade's own; only a lower rarity locks
    // it.
    const bool locked = userEquipment->rarity < grades[i].rarity;
    // The lock and the marker are opposites, so one of them shows at a time.
    if (auto* lock = Part<engine::Image>(row, "Lock")) {
      lock->entity().SetActive(locked);
      if (tier) lock->color = tier->color;
    }
    if (auto* marker = Part<engine::Image>(row, "Marker")) {
      marker->entity().SetActive(!locked);
      if (tier) marker->sprite = tier->border;
    }
    if (auto* text = Part<engine::Label>(row, "Text")) {
      text->SetText(engine::Localization::Text(grades[i].descriptions));
      text->color = locked ? kLockedText : engine::Color{1, 1, 1, 1};
    }
  }
}

// Shows what the player holds against what the next level asks, and decides whether a level-up
// click is accepted.
void EquipmentInformationPopupUI::ShowCosts(int maxLevel) {
  GameData& data = *Data();
  PlayerSaveData& save = data.playerData->saveData;
  const bool open = userEquipment->enchantLevel < maxLevel;
  if (goGold) goGold->SetActive(open);
  if (goDesign) goDesign->SetActive(open);
  // Cleared before the early return, so an item at its highest level never keeps a true value from
  // an earlier call.
  canEnchant = false;
  if (!open) return;
  // Costs are those of the level to be reached: an item at level 4 shows the price of level 5.
  const int next = userEquipment->enchantLevel + 1;
  const int gold = ItemHelper::CalculateEnchantRequireGold(next);
  const int design = ItemHelper::CalculateEnchantRequireDesign(next);
  const Currency material = GameExtends::ToCurrency(equipmentData->slot);
  const int64_t goldHeld = save.GetNumber(Currency::GOLD);
  const int64_t designHeld = save.GetNumber(material);
  // The icon follows the slot's designRequire while the held amount uses the currency from
  // ToCurrency; the two have to name the same currency for the picture to match the number.
  if (const SlotData* slot = data.staticData->GetSlot(equipmentData->slot))
    if (const CurrencyData* cost = data.staticData->GetCurrencyData(slot->designRequire); cost && imgDesignCost)
      imgDesignCost->sprite = cost->icon;
  SetText(tmpGold, Extensions::ToShortStringK(goldHeld) + "/" + Extensions::ToShortStringK(gold));
  SetText(tmpDesign, std::to_string(designHeld) + "/" + std::to_string(design));
  // Both must suffice, and an exact amount is enough: 500 held of 500 passes, 499 does not.
  canEnchant = goldHeld >= gold && designHeld >= design;
}

// The stat the item gives now, and while it can rise, what the next level gives.
void EquipmentInformationPopupUI::ShowStat(bool open) {
  const RarityData* tier = Data()->staticData->GetRarity(userEquipment->rarity);
  // A factor of 1 is used when the rarity has no data.
  const float k = tier ? tier->rarityK : 1;
  // One stat is shown per item, and attack wins: health appears only when atkBase is not above
  // zero.
  const bool attack = equipmentData->atkBase > 0;
  const int base = attack ? equipmentData->atkBase : equipmentData->hpBase;
  if (imgStat) imgStat->sprite = attack ? sprAtkIcon : sprHpIcon;
  SetText(tmpStat, "+" + Extensions::ToShortString(ItemHelper::CalculateStat(base, k, userEquipment->enchantLevel)));
  Show(tmpStatNext, open);
  // The text is written even at the highest level, where the label's entity has just been hidden.
  SetText(tmpStatNext,
          "+" + Extensions::ToShortString(ItemHelper::CalculateStat(base, k, userEquipment->enchantLevel + 1)));
}

void EquipmentInformationPopupUI::OnClickEquip() {
  PlayClickSound();
  if (GameData* data = Data(); data && userEquipment) data->playerData->Equip(userEquipment);
  // Posted after the player data has changed, so a listener that reads it finds the new equipment.
  EventDispatcher::Instance().PostEvent(EventID::CHANGE_EQUIPMENT, this);
  Back();
}

void EquipmentInformationPopupUI::OnClickUnEquip() {
  PlayClickSound();
  if (GameData* data = Data(); data && userEquipment) data->playerData->UnEquip(*userEquipment);
  // As with equipping, the change comes before the event and the popup closes last.
  EventDispatcher::Instance().PostEvent(EventID::CHANGE_EQUIPMENT, this);
  Back();
}

void EquipmentInformationPopupUI::OnClickLevelUp(bool isAuto) {
  PlayClickSound();
  EquipmentSystem* equipment = Equipment();
  // canEnchant dates from the last ShowCosts, so the click is judged by the amounts then on
  // display. A refusal leaves the panel as it is.
  if (!canEnchant || !equipment || !userEquipment) {
    if (AlertPanel* alert = AlertPanel::Instance()) alert->ShowNotice(engine::Localization::Text(STR_NOT_ENOUGH_TERM), nullptr);
    return;
  }
  equipment->EnchantEquipment(*userEquipment, isAuto);
  // Filling the panel again renews the level, the stat, the costs and canEnchant, so the next
  // click is judged by what is left after this one.
  Init(GameDynamicData::SelectedEquipment, true);
}

void EquipmentInformationPopupUI::OnClickRecycle() {
  PlayClickSound();
  EquipmentSystem* equipment = Equipment();
  if (!equipment || !userEquipment) return;
  equipment->RecycleEquipment(*userEquipment);
  // The popup stays open after recycling and is filled again from the current selection.
  Init(GameDynamicData::SelectedEquipment, true);
}

// Closing is left to the manager; with none set, the popup stays as it is.
void EquipmentInformationPopupUI::Back() {
  if (manager) manager->Back();
}

}  // namespace swarmbreak
