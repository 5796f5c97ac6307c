/*
 * Makes a list of six random equipment deals for the local day and sells them into the player's
 * bag. Awake claims the shared Instance and loads: a stored date of today brings the saved deals
 * back, another date draws new ones and saves them. Start fills a list that loading left empty.
 * The deals are made from number ranges, not from an authored pool, so whether an id names real
 * equipment shows only at purchase. UseServices has to come before Awake.
 */
#include "store/DailyRewardSystem.h"

#include <cstdint>
#include <limits>
#include <random>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/platform/WallClock.h"
#include "engine/storage/KeyValueStore.h"
#include "progression/GameData.h"
#include "store/LocalDateText.h"

namespace swarmbreak {
namespace {
struct DailyRewardServices {
  engine::KeyValueStore* store = nullptr;
  const engine::WallClock* clock = nullptr;
};

DailyRewardServices& RewardServices() {
  static DailyRewardServices services;
  return services;
}

// DailyRewardKey("Rarity", 0) gives DailyReward_Rarity_0; GenerateRewards and ReadStoredRewards
// must agree on it.
std::string DailyRewardKey(std::string_view field, int index) {
  return "DailyReward_" + std::string(field) + "_" + std::to_string(index);
}

// The id range binds both the draw and the check of stored deals. The price range binds the draw
// alone: a stored price of 50 still passes Sellable.
constexpr int kLowestId = 1, kHighestId = 99;
constexpr int64_t kLowestPrice = 100, kHighestPrice = 4999;

// What a stored deal must be for it to be sold: anything else was not written
// by this game, or no longer fits the price's 32 bits.
bool Sellable(const RewardItem& deal) {
  return deal.itemId >= kLowestId && deal.itemId <= kHighestId && static_cast<int>(deal.rarity) >= 0 &&
         static_cast<int>(deal.rarity) <= static_cast<int>(Rarity::Mythical) &&
         (deal.priceCurrency == Currency::GOLD || deal.priceCurrency == Currency::GEM) && deal.priceValue >= 0 &&
         deal.priceValue <= std::numeric_limits<int32_t>::max();
}
}  // namespace

DailyRewardSystem* DailyRewardSystem::Instance = nullptr;

void DailyRewardSystem::UseServices(engine::KeyValueStore* store, const engine::WallClock* clock) {
  RewardServices() = {store, clock};
}

void DailyRewardSystem::Awake() {
  // The first system stays; a later one destroys its own entity before it loads or draws.
  if (Instance && Instance != this) {
    world().Destroy(&entity());
    return;
  }
  Instance = this;
  entity().SetSurvivesSceneLoad(true);
  LoadRewards();
}

void DailyRewardSystem::Start() {
  if (Instance != this || !dailyRewards.empty() || !RewardServices().store) return;
  engine::Log::Info("No rewards found, adding test rewards...");
  GenerateRewards();
}

void DailyRewardSystem::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void DailyRewardSystem::LoadRewards() {
  const DailyRewardServices& services = RewardServices();
  if (!services.store || !services.clock) return;
  // Unlike a draw at each launch, a restart on the same day keeps the deals the player has already
  // seen.
  if (DrawnToday(services.store->GetText("DailyRewardDate"), *services.clock))
    ReadStoredRewards();
  else
    GenerateRewards();
}

void DailyRewardSystem::GenerateRewards() {
  const DailyRewardServices& services = RewardServices();
  std::mt19937_64 random(static_cast<uint64_t>(services.clock->UtcMilliseconds()));
  // Both ends are included, so an id can be 1 or 99. The generator is captured by reference, so
  // each call moves the same sequence on.
  auto uniform = [&random](int64_t low, int64_t high) {
    return std::uniform_int_distribution<int64_t>(low, high)(random);
  };
  dailyRewards.clear();
  // Each deal is drawn on its own, so the same id can appear twice in a list.
  for (int i = 0; i < kDeals; ++i) {
    RewardItem deal;
    deal.itemId = static_cast<int>(uniform(kLowestId, kHighestId));
    deal.rarity = static_cast<Rarity>(uniform(0, static_cast<int>(Rarity::Mythical)));
    deal.priceCurrency = uniform(0, 1) == 0 ? Currency::GEM : Currency::GOLD;
    deal.priceValue = uniform(kLowestPrice, kHighestPrice);
    dailyRewards.push_back(deal);
  }
  engine::KeyValueStore& store = *services.store;
  lastUpdatedDate = LocalDateTimeText(services.clock->LocalNow());
  // Date and deals are written before one commit; a date stored without its deals would make the
  // next load look for a list that is not there.
  store.SetText("DailyRewardDate", lastUpdatedDate);
  for (int i = 0; i < kDeals; ++i) {
    const RewardItem& deal = dailyRewards[i];
    store.SetInt(DailyRewardKey("ItemId", i), deal.itemId);
    store.SetInt(DailyRewardKey("Rarity", i), static_cast<int>(deal.rarity));
    store.SetInt(DailyRewardKey("Currency", i), static_cast<int>(deal.priceCurrency));
    store.SetInt(DailyRewardKey("Price", i), deal.priceValue);
  }
  store.Commit();
}

void DailyRewardSystem::ReadStoredRewards() {
  const engine::KeyValueStore& store = *RewardServices().store;
  lastUpdatedDate = store.GetText("DailyRewardDate");
  dailyRewards.clear();
  for (int i = 0; i < kDeals; ++i) {
    // Skipped without a warning. If no slot has an id, the list stays empty and Start draws one.
    if (!store.HasKey(DailyRewardKey("ItemId", i))) continue;
    RewardItem deal;
    deal.itemId = static_cast<int>(store.GetInt(DailyRewardKey("ItemId", i), -1));
    deal.rarity = static_cast<Rarity>(store.GetInt(DailyRewardKey("Rarity", i), -1));
    deal.priceCurrency = static_cast<Currency>(store.GetInt(DailyRewardKey("Currency", i), -1));
    // A missing price becomes -1, which Sellable refuses, so it cannot turn into a free deal.
    deal.priceValue = store.GetInt(DailyRewardKey("Price", i), -1);
    if (!Sellable(deal)) {
      // The list is drawn anew on start rather than sold from half a list.
      engine::Log::Warning("DailyRewardSystem: stored deal " + std::to_string(i) + " does not read back");
      dailyRewards.clear();
      return;
    }
    dailyRewards.push_back(deal);
  }
}

bool DailyRewardSystem::PurchaseItem(int index) {
  if (index < 0 || index >= static_cast<int>(dailyRewards.size())) return false;
  GameData* data = GameData::Instance();
  PlayerData* player = data ? data->playerData.get() : nullptr;
  if (!player) return false;
  const RewardItem& deal = dailyRewards[index];
  if (!player->CheckEnoughCurrency(deal.priceCurrency, deal.priceValue)) {
    engine::Log::Info("Not Enough Currency!");
    return false;
  }
  // Deals hold the id as a number but the bag takes text: 42 becomes "42".
  const std::string id = std::to_string(deal.itemId);
  // A number that names no equipment sells nothing and costs nothing.
  if (!player->saveData.AddEquipmentToBag(id, deal.rarity, 1)) return false;
  // Charged after the bag has taken the item, and before the save, so one save records both sides.
  // The deal stays in the list.
  player->AddCurrency(deal.priceCurrency, -deal.priceValue);
  player->saveData.SavePlayerData();
  engine::Log::Info("Purchased Item ID: " + id);
  return true;
}

}  // namespace swarmbreak
