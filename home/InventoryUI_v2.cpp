/*
 * Turns the player's save into the cells of the bag. Rebuild gets the entries in the current sort
 * order from BuildData and keeps them in data; Reload then sizes the scroll list, whose bind
 * callback reads data by index. Rebuild therefore has to come before Reload, as it does in Init
 * and OnClickSort.
 */
#include "home/InventoryUI_v2.h"

#include <algorithm>

#include "common/GameStaticData.h"
#include "engine/i18n/Localization.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "home/ClickSound.h"
#include "home/ItemInventory.h"
#include "home/UIManagerHome.h"
#include "progression/GameData.h"

namespace swarmbreak {
namespace {
// Indexed by the sort's numeric value, so slot 0 fills the gap below minSort and doubles as the
// fallback. The table needs maxSort + 1 entries.
constexpr std::string_view kSortTerms[] = {"", "Bag/SortLevel", "Bag/SortType", "Bag/SortRarity"};
}  // namespace

void InventoryUI_v2::Fields(engine::FieldList<InventoryUI_v2>& f) {
  f.Field("goNotiEmpty", &InventoryUI_v2::goNotiEmpty).Field("scrollList", &InventoryUI_v2::scrollList);
  f.Field("btnSort", &InventoryUI_v2::btnSort).Field("btnMerge", &InventoryUI_v2::btnMerge);
  f.Field("tmpSort", &InventoryUI_v2::tmpSort);
}

void InventoryUI_v2::Awake() {
  if (btnSort) btnSort->AddListener([this] { OnClickSort(); });
  if (btnMerge) btnMerge->AddListener([this] { OnClickMerge(); });
  if (scrollList)
    scrollList->onBindCell = [this](engine::Entity& cell, int index) {
      if (ItemInventory* item = cell.GetComponent<ItemInventory>())
        item->Init(index < static_cast<int>(data.size()) ? data[index] : nullptr);
    };
}

void InventoryUI_v2::Init() {
  sortType = SortInventoryType::ENCHANT_LEVEL;
  Rebuild();
  Reload();
}

void InventoryUI_v2::OnClickSort() {
  PlayClickSound();
  // Cycles 1, 2, 3 and back to 1, since 4 is above maxSort.
  const int next = static_cast<int>(sortType) + 1;
  sortType = static_cast<SortInventoryType>(next > maxSort ? minSort : next);
  Rebuild();
  Reload();
}

void InventoryUI_v2::OnClickMerge() {
  if (UIManagerHome::Exists()) UIManagerHome::Instance()->Open(PopupType::MERGE, false);
  PlayClickSound();
}

std::vector<std::shared_ptr<UserItem>> InventoryUI_v2::BuildData(SortInventoryType sortType, PlayerSaveData& save,
                                                                 const StaticData& content) {
  // SortedBag takes the list by value, so the sort reorders a copy and the save keeps its own
  // order. The items are shared through their pointers, not duplicated.
  const auto bag = SortedBag(sortType, save.ListAcquired);
  std::vector<std::shared_ptr<UserItem>> shown(bag.begin(), bag.end());
  for (Currency currency : GameStaticData::CurrencyInBag) {
    const int64_t held = save.GetNumber(currency);
    const CurrencyData* record = content.GetCurrencyData(currency);
    if (held <= 0 || !record) continue;
    // The save counts in 64 bits but the stack's count is an int: 3,000,000,000 held is clamped to
    // 2,147,483,647 instead of wrapping.
    shown.push_back(std::make_shared<UserItem>(record->modelId, record->rarity,
                                               static_cast<int>(std::min<int64_t>(held, INT32_MAX))));
  }
  return shown;
}

std::string_view InventoryUI_v2::SortTerm(SortInventoryType sortType) {
  const int index = static_cast<int>(sortType);
  return index >= minSort && index <= maxSort ? kSortTerms[index] : kSortTerms[0];
}

std::vector<std::shared_ptr<UserEquipment>> InventoryUI_v2::SortedBag(SortInventoryType sortType,
                                                                     std::vector<std::shared_ptr<UserEquipment>> bag) {
  if (sortType == SortInventoryType::RARITY)
    std::stable_sort(bag.begin(), bag.end(), [](const auto& a, const auto& b) {
      return a->rarity != b->rarity ? a->rarity > b->rarity : a->itemId > b->itemId;
    });
  else
    std::stable_sort(bag.begin(), bag.end(), [](const auto& a, const auto& b) {
      // Level 5 goes before level 3 whatever their rarities; at equal levels the higher rarity
      // leads, and full ties keep the incoming order.
      return a->enchantLevel != b->enchantLevel ? a->enchantLevel > b->enchantLevel : a->rarity > b->rarity;
    });
  return bag;
}

void InventoryUI_v2::Rebuild() {
  data.clear();
  // Until the game's data is loaded the list stays empty, and the empty notice is shown.
  GameData* game = GameData::Instance();
  if (game && game->playerData && game->staticData)
    data = BuildData(sortType, game->playerData->saveData, *game->staticData);
  if (goNotiEmpty) goNotiEmpty->SetActive(data.empty());
  if (tmpSort) tmpSort->SetText(engine::Localization::Text(SortTerm(sortType)));
}

// Whole rows: the cells past the last entry show the empty look.
void InventoryUI_v2::Reload() {
  // Rounds up: 7 entries give (7 + 4) / 5 = 2 rows, so 10 cells, while an empty bag gives 0.
  const int rows = (static_cast<int>(data.size()) + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
  if (scrollList) scrollList->SetCount(rows * numberOfCellsPerRow);
}

}  // namespace swarmbreak
