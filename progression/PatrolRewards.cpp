/*
 * Works out what a patrol claim is worth, pays it into the saved profile and lists it for the
 * reward popup. CollectPatrol checks the claim, has PayRewards pay it, then saves and posts one
 * event. The random equipment passes through a shared list in GameDynamicData, which the payment
 * fills and the popup rows are read from.
 */
#include "progression/PatrolRewards.h"

#include <cmath>

#include "common/EventDispatcher.h"
#include "common/Extensions.h"
#include "engine/core/Log.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"
#include "progression/PlayerSaveData.h"
#include "progression/StaticData.h"

namespace swarmbreak {
namespace {

// Rounded halves to the even neighbour, in single precision.
int RoundedCount(float perMinute, int minutes) {
  // At 0.25 a minute, 10 minutes give 2.5 and pay 2, while 14 minutes give 3.5 and pay 4.
  return static_cast<int>(std::nearbyint(perMinute * static_cast<float>(minutes)));
}

}  // namespace

PatrolRewards::PatrolRewards(PlayerSaveData& save, const StaticData& data) : save_(save), data_(data) {}

std::optional<PatrolRewards> PatrolRewards::OfGame() {
  GameData* data = GameData::Instance();
  if (!data || !data->staticData || !data->playerData) return std::nullopt;
  return PatrolRewards(data->playerData->saveData, *data->staticData);
}

PatrolReward PatrolRewards::GetRewardPatrol(bool isQuick) const {
  const ChapterLevelData* chapter = data_.GetChapterLevel(save_.BestChapterLevel);
  if (!chapter) {
    // Past the last authored chapter the best rates are the last chapter's.
    const auto& chapters = data_.levelsData.Chapters();
    if (chapters.empty()) return {};
    chapter = chapters.back();
  }
  // Gold and experience are multiplied in 64 bits, so long times at high rates do not overflow an
  // int.
  const int minutes = save_.GetCurrentTimeReward(isQuick);
  return {int64_t{minutes} * chapter->afkEarningGoldPerMin, int64_t{minutes} * chapter->afkEarningExpPerMin,
          RoundedCount(chapter->afkEarningItemPerMin, minutes),
          RoundedCount(chapter->afkEarningPieceUpgradePerMin, minutes)};
}

bool PatrolRewards::CollectPatrol(bool isQuickEarnings) {
  if (isQuickEarnings) {
    if (!save_.CanPatrol()) return false;
    save_.AddCurrency(Currency::STAMINA, -kQuickPatrolStamina);
    --save_.QuickPatrolCount;
    PayRewards(true);
  } else {
    if (!save_.AllowCollectPatrol()) {
      engine::Log::Info("Need 10 minutes");
      return false;
    }
    // Paid before the clock is reset: the reward is counted from the last claim, and after the
    // reset that would be zero minutes.
    PayRewards(false);
    save_.ResetPatrolTimming();
  }
  save_.SavePlayerData();
  EventDispatcher::Instance().PostEvent(nullptr, EventID::USER_COLLECT_PATROL_REWARD);
  return true;
}

void PatrolRewards::PayRewards(bool isQuick) {
  const PatrolReward reward = GetRewardPatrol(isQuick);
  save_.AddCurrency(Currency::ACC_EXP, reward.exp);
  save_.AddCurrency(Currency::GOLD, reward.gold);
  save_.AddCurrency(Currency::RANDOM_DESIGN, reward.pieces);
  // This call replaces cachedUserEquipmentCollected, even with an empty list for 0 items, so the
  // loop below shows this claim's equipment and not an earlier one's.
  save_.AddCurrency(Currency::RANDOM_EQUIPMENT, reward.items);

  auto& entries = GameDynamicData::groupRewardPopupEquipData;
  entries.clear();
  auto frameOf = [this](Rarity rarity) {
    const RarityData* record = data_.GetRarity(rarity);
    return record ? record->border : std::string();
  };
  for (auto [currency, amount] : {std::pair{Currency::GOLD, reward.gold}, std::pair{Currency::ACC_EXP, reward.exp}}) {
    const CurrencyData* record = data_.GetCurrencyData(currency);
    // A missing record leaves the frame and icon texts empty, but the row with its amount still
    // appears.
    entries.push_back({record ? frameOf(record->rarity) : std::string(), record ? record->icon : std::string(),
                       Extensions::ToShortStringK(amount)});
  }
  for (const auto& item : GameDynamicData::cachedUserEquipmentCollected) {
    const ItemBagData* record = data_.items.GetData(item->itemId);
    // The rarity's number picks the icon, so it is checked against the length of the item's icon
    // list.
    const auto tier = static_cast<size_t>(item->rarity);
    entries.push_back({frameOf(item->rarity),
                       record && tier < record->spriteIcons.size() ? record->spriteIcons[tier] : std::string(),
                       Extensions::ToShortStringK(1)});
  }
}

}  // namespace swarmbreak
