/*
 * Checks a merge against the rarity records and the player's lists, then consumes items and raises
 * a tier. By hand, SetupFor describes what the main item's tier asks for, CanJoin tests each
 * further item, and only then does anything change. AutoMerge takes its groups from ItemHelper
 * instead. Both paths refund consumed items through Dissolve and finish in Commit. The object
 * holds references, so the profile, equipment system and rarity records must outlive it.
 */
#include "progression/EquipmentMerge.h"

#include <algorithm>
#include <map>
#include <string>

#include "common/EventDispatcher.h"
#include "engine/core/Log.h"
#include "progression/EquipmentSystem.h"
#include "progression/GameData.h"
#include "progression/GameExtends.h"
#include "progression/GameSystem.h"
#include "progression/ItemHelper.h"
#include "progression/PlayerSaveData.h"
#include "progression/RaritiesStaticData.h"

namespace swarmbreak {
namespace {
// Relies on the Rarity values being consecutive in tier order. It checks no upper end, so
// HasTierAbove has to pass first.
Rarity MergeNextRarity(Rarity rarity) { return static_cast<Rarity>(static_cast<int>(rarity) + 1); }

// Compares pointers, not contents: two copies with the same id and rarity are still different
// items here.
bool MergeListHolds(const EquipmentMerge::EquipmentList& list, const std::shared_ptr<UserEquipment>& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}
}  // namespace

EquipmentMerge::EquipmentMerge(PlayerSaveData& save, EquipmentSystem& equipment, const RaritiesStaticData& rarities)
    : save_(save), equipment_(equipment), rarities_(rarities) {}

std::optional<EquipmentMerge> EquipmentMerge::OfGame() {
  GameData* data = GameData::Instance();
  GameSystem* system = GameSystem::Exists() ? GameSystem::Instance() : nullptr;
  if (!data || !data->staticData || !data->playerData || !system || !system->equipmentSystem) return std::nullopt;
  return EquipmentMerge(data->playerData->saveData, *system->equipmentSystem, data->staticData->raritiesData);
}

bool EquipmentMerge::HasTierAbove(Rarity rarity) const {
  // The top tier is an ordinary refusal and stays silent; a lower tier whose successor has no
  // record is a data error and is logged.
  if (rarity >= Rarity::Mythical) return false;
  if (rarities_.Find(MergeNextRarity(rarity))) return true;
  engine::Log::Error("Merge refused: no rarity tier above " + std::string(ToString(rarity)));
  return false;
}

std::optional<MergeData> EquipmentMerge::SetupFor(const UserEquipment& main) const {
  const RarityData* tier = rarities_.GetData(main.rarity);
  if (!tier || !HasTierAbove(main.rarity)) return std::nullopt;
  return MergeData{tier->subCount, tier->mergeType, main.itemId, main.rarity, save_.SlotOf(main)};
}

bool EquipmentMerge::CanJoin(const MergeData& setup, const UserEquipment& item) const {
  if (save_.IsEquipped(item) || item.rarity != setup.itemMainRarity) return false;
  switch (setup.mergeType) {
    case MergeType::SAME_ITEM_AND_RARITY: return item.itemId == setup.itemMainID;
    case MergeType::ONLY_SAME_RARITY: return true;
    // Same slot and rarity: a helmet merges with helmets of any kind.
    case MergeType::SAME_TYPE_AND_RARITY: return save_.SlotOf(item) == setup.itemMainSlot;
    default: return false;
  }
}

std::shared_ptr<UserEquipment> EquipmentMerge::MergeByHand(const std::shared_ptr<UserEquipment>& main,
                                                           const EquipmentList& subs) {
  if (!main) return nullptr;
  const std::optional<MergeData> setup = SetupFor(*main);
  if (!setup || static_cast<int>(subs.size()) != setup->subCount) return nullptr;
  // Noted before the change, since it later decides whether Commit recomputes the hero's stats.
  const bool mainWorn = save_.IsEquipped(*main);
  if (!mainWorn && !MergeListHolds(save_.ListAcquired, main)) return nullptr;
  for (size_t i = 0; i < subs.size(); ++i) {
    const auto& sub = subs[i];
    // Searches only the items before this one. The same pointer given twice, or the main item
    // among the others, would otherwise be refunded and consumed more than once.
    const bool repeated = sub == main || std::find(subs.begin(), subs.begin() + i, sub) != subs.begin() + i;
    if (!sub || repeated || !MergeListHolds(save_.ListAcquired, sub) || !CanJoin(*setup, *sub)) return nullptr;
  }
  // Every check lies above this point, so a refused merge returns before any item or currency is
  // touched.
  for (const auto& sub : subs) Dissolve(sub);
  main->rarity = MergeNextRarity(main->rarity);
  ItemHelper::IsInventoryChanged = true;
  Commit(mainWorn);
  return main;
}

EquipmentMerge::AutoMergeResult EquipmentMerge::AutoMerge() {
  ItemHelper::UpdateMergeable(save_.ListEquipments());
  // A copy, so the groups walked below stay fixed while items leave and enter the bag.
  const auto groups = ItemHelper::dictMergeableGroup;
  AutoMergeResult result;
  bool merged = false;
  for (const auto& [key, group] : groups) {
    const Rarity rarity = group.front()->rarity;
    if (!HasTierAbove(rarity)) continue;
    merged = true;
    // Whole threes only: 7 copies give 2 merges, use the first 6 and leave 1. If one of those 6 is
    // worn, 5 are dissolved, the worn one goes up a tier and one new item is made.
    const size_t merges = group.size() / 3;
    std::shared_ptr<UserEquipment> worn;
    for (size_t i = 0; i < 3 * merges; ++i) {
      if (save_.IsEquipped(*group[i])) worn = group[i];
      else Dissolve(group[i]);
    }
    for (size_t m = 0; m < merges; ++m) {
      // The worn item stands for the group's first merge, so it takes the place of one new item.
      if (m == 0 && worn) {
        worn->rarity = MergeNextRarity(rarity);
        ++result.upgradedWorn;
      } else if (auto made = save_.AddEquipmentToBag(group.front()->itemId, MergeNextRarity(rarity), 1)) {
        result.created.push_back(std::move(made));
      }
    }
  }
  ItemHelper::IsInventoryChanged = true;
  if (merged) Commit(result.upgradedWorn > 0);
  return result;
}

// What the item's levels cost comes back, design pieces first, and the item
// leaves the bag.
void EquipmentMerge::Dissolve(const std::shared_ptr<UserEquipment>& item) {
  const ResourceEnchant refund = ItemHelper::DownAllLevelEnchant(item->enchantLevel);
  save_.AddCurrency(GameExtends::ToCurrency(save_.SlotOf(*item)), refund.countDesign);
  save_.AddCurrency(Currency::GOLD, refund.gold);
  save_.RemoveEquipmentInBag(item);
}

void EquipmentMerge::Commit(bool wornChanged) {
  // Stats are recomputed before the event is posted, so its listeners can read the new values, and
  // the save comes last.
  if (wornChanged) equipment_.CalculateEquipmentStats();
  EventDispatcher::Instance().PostEvent(EventID::MERGE_EQUIPMENT, nullptr);
  save_.SavePlayerData();
}

}  // namespace swarmbreak
