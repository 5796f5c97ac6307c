/*
 * Shows what a gacha pool holds and at what odds. Open gathers the pool's items into rows, writes
 * the odds text and gives the scroll list its count; the list fills its cells through the callback
 * set in Awake, which leads to BindCell. BindCell reads rows by index, so rows must match the
 * count last given to the list.
 */
#include "home/GachaInfoPopup.h"

#include <cmath>

#include "common/EnumText.h"
#include "engine/core/Entity.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "home/ClickSound.h"
#include "home/ItemLook.h"
#include "home/ShopLookup.h"
#include "progression/EquipmentData.h"

namespace swarmbreak {
namespace {

// Rounds to one decimal, then cuts the six decimals of to_string: 1 of 3 becomes "33.300000" and
// then "33.3%", while 70 of 100 is cut at the point to "70%". A whole of zero gives "0%" rather
// than a division by zero.
std::string GachaInfoPercent(int part, int whole) {
  const double percent = whole > 0 ? 100.0 * part / whole : 0.0;
  const double rounded = std::round(percent * 10) / 10;
  std::string text = std::to_string(rounded);
  text.erase(text.find('.') + (rounded == std::floor(rounded) ? 0 : 2));
  return text + "%";
}

// Without a catalogue or a record for the rarity, the enum's own text stands in for the localized
// title.
std::string GachaInfoRarityName(Rarity rarity) {
  const StaticData* catalogue = shop::Catalogue();
  const RarityData* record = catalogue ? catalogue->raritiesData.GetData(rarity) : nullptr;
  return record ? engine::Localization::Text(record->title) : std::string(ToString(rarity));
}

// The term's "{0}" and "{1}" filled in.
std::string GachaInfoFill(std::string text, const std::string& first, const std::string& second) {
  // Only the first occurrence of each mark is replaced, and a text without the mark stays as it
  // is; 3 is the length of a mark.
  for (const auto& [mark, value] : {std::pair{"{0}", &first}, std::pair{"{1}", &second}})
    if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, 3, *value);
  return text;
}

}  // namespace

void GachaInfoPopup::Fields(engine::FieldList<GachaInfoPopup>& f) {
  f.Field("tmpTitle", &GachaInfoPopup::tmpTitle).Field("tmpOdds", &GachaInfoPopup::tmpOdds);
  f.Field("scrollList", &GachaInfoPopup::scrollList).Field("btnClose", &GachaInfoPopup::btnClose);
}

void GachaInfoPopup::Awake() {
  if (btnClose)
    btnClose->AddListener([this] {
      PlayClickSound();
      entity().SetActive(false);
    });
  if (scrollList) scrollList->onBindCell = [this](engine::Entity& cell, int index) { BindCell(cell, index); };
}

void GachaInfoPopup::Open(GachaType gachaType) {
  entity().SetActive(true);
  shop::SetText(tmpTitle, std::string(ToString(gachaType)));
  rows.clear();
  const StaticData* catalogue = shop::Catalogue();
  const GachaEquipmentSystemData* pool = catalogue ? catalogue->gachaData.GetSystemData(gachaType) : nullptr;
  if (pool) {
    for (const auto* list : {&pool->superEquipments, &pool->equipments})
      for (const EquipmentRef& ref : *list) rows.push_back({ref, pool->rarityMax, 1});
  }
  shop::SetText(tmpOdds, pool ? OddsText(*pool) : std::string());
  if (scrollList) {
    // The count comes after rows is complete, since binding a cell reads from it.
    scrollList->SetCount(static_cast<int>(rows.size()));
    scrollList->JumpTo(0);
  }
}

std::string GachaInfoPopup::OddsText(const GachaEquipmentSystemData& pool) {
  int total = 0;
  // Negative points count as zero here and are left out below, so the shown shares are of their
  // own sum: points 14, 5 and 1 make 20 and read 70%, 25% and 5%.
  for (const RarityGachaData& entry : pool.rarityData) total += std::max(entry.point, 0);
  std::string text;
  for (const RarityGachaData& entry : pool.rarityData)
    if (entry.point > 0)
      text += (text.empty() ? "" : "   ") + GachaInfoRarityName(entry.rarity) + " " + GachaInfoPercent(entry.point, total);
  // The super chance is a separate roll with its own two weights: 95 normal and 5 super give "5%".
  const int roll = std::max(pool.pointNormal, 0) + std::max(pool.pointSuper, 0);
  if (pool.isDropSuperItem && !pool.superEquipments.empty() && pool.pointSuper > 0)
    text += "\n" + GachaInfoFill(engine::Localization::Text(STR_SUPER_CHANCE), GachaInfoPercent(pool.pointSuper, roll),
                          GachaInfoRarityName(pool.rarityDropSuper));
  return text;
}

void GachaInfoPopup::BindCell(engine::Entity& cell, int index) const {
  if (index < 0 || index >= static_cast<int>(rows.size())) return;
  const EquipmentRewardItem& row = rows[index];
  // Parts are found by their path in the cell, and one that is absent is skipped.
  const auto part = [&cell](const char* path) -> engine::Entity* {
    engine::Transform* found = cell.transform().Find(path);
    return found ? &found->entity() : nullptr;
  };
  if (engine::Entity* frame = part("Frame"))
    if (auto* image = frame->GetComponent<engine::Image>()) image->sprite = ItemLook::Frame(row.rarity);
  if (engine::Entity* icon = part("Frame/Icon"))
    if (auto* image = icon->GetComponent<engine::Image>()) image->sprite = ItemLook::Icon(row.equipmentData.data, row.rarity);
  if (engine::Entity* title = part("Title"))
    if (auto* label = title->GetComponent<engine::Label>())
      label->SetText(row.equipmentData.data ? engine::Localization::Text(row.equipmentData.data->title) : std::string());
  // Set both ways, so a cell bound again to an ordinary item loses the mark.
  if (engine::Entity* super = part("Super")) super->SetActive(row.equipmentData.data && row.equipmentData.data->isSuper);
}

}  // namespace swarmbreak
