/*
 * Draws a short list of offers from a pool, keeps it in the key-value store and sells from it for
 * in-game currency. Awake makes one system the shared Instance, takes the pool given to UsePool if
 * it has none of its own, and loads. Loading either reads the stored list back or draws and saves
 * a new one. The services and the pool live in one static object, so UseServices and UsePool must
 * run before the system wakes. A purchase reads the list but does not remove the offer from it.
 */
#include "store/DailyOffersSystem.h"

#include <cstdint>
#include <limits>
#include <random>

#include "common/EnumText.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/WallClock.h"
#include "engine/storage/KeyValueStore.h"
#include "progression/GameData.h"
#include "progression/StaticData.h"
#include "store/LocalDateText.h"

namespace swarmbreak {
namespace {
struct OfferServices {
  engine::KeyValueStore* store = nullptr;
  const engine::WallClock* clock = nullptr;
  engine::AnalyticsService* analytics = nullptr;
  std::vector<OfferItem> pool;
};

// Built on first use, so the setters can be called before a system exists. It holds plain
// pointers: their owner must keep the store, clock and analytics alive.
OfferServices& Services() {
  static OfferServices services;
  return services;
}

// Key("Price", 2) gives DailyOffer_Price_2. Writing, reading and deleting all build their keys
// here; a changed format would no longer find lists already stored.
std::string Key(std::string_view field, int index) {
  return "DailyOffer_" + std::string(field) + "_" + std::to_string(index);
}

// The upper bound is 2147483647; a price one higher is neither drawn from the pool nor accepted
// from the store.
bool PricedIn32Bits(const OfferItem& offer) {
  return offer.priceValue >= 0 && offer.priceValue <= std::numeric_limits<int32_t>::max();
}

bool SoldFor(Currency currency) { return currency == Currency::GOLD || currency == Currency::GEM; }

PlayerData* Player() {
  GameData* data = GameData::Instance();
  return data ? data->playerData.get() : nullptr;
}

// The record's title and first icon, when the id names an equipment record.
void CompleteDisplayData(OfferItem& offer) {
  GameData* data = GameData::Instance();
  if (!data || !data->staticData) return;
  const ItemBagData* record = data->staticData->GetEquipmentData(offer.itemId);
  if (!record) return;
  offer.itemName = record->title;
  offer.itemImage = record->spriteIcons.empty() ? std::string() : record->spriteIcons.front();
}
}  // namespace

DailyOffersSystem* DailyOffersSystem::Instance = nullptr;

void DailyOffersSystem::UseServices(engine::KeyValueStore* store, const engine::WallClock* clock,
                                    engine::AnalyticsService* analytics) {
  OfferServices& services = Services();
  services.store = store;
  services.clock = clock;
  services.analytics = analytics;
}

void DailyOffersSystem::UsePool(std::vector<OfferItem> pool) { Services().pool = std::move(pool); }

void DailyOffersSystem::Awake() {
  // A second system removes its own entity and leaves the first one in charge. OnDestroy compares
  // the pointer for the same reason: a duplicate that goes away must not clear Instance.
  if (Instance && Instance != this) {
    world().Destroy(&entity());
    return;
  }
  Instance = this;
  entity().SetSurvivesSceneLoad(true);
  if (predefinedPool.empty()) predefinedPool = Services().pool;
  LoadOffers();
}

// A pool left empty by its author still gives the screen something to show.
void DailyOffersSystem::Start() {
  if (Instance != this || !predefinedPool.empty()) return;
  engine::Log::Warning(" predefinedPool is empty! Adding test offers...");
  predefinedPool = {{"1", OfferItem::ItemType::Equipment, Currency::GOLD, 1000, {}, {}},
                    {"2", OfferItem::ItemType::Chest, Currency::GEM, 500, {}, {}},
                    {"3", OfferItem::ItemType::Equipment, Currency::GOLD, 2000, {}, {}}};
  LoadOffers();
}

void DailyOffersSystem::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void DailyOffersSystem::LoadOffers() {
  const OfferServices& services = Services();
  // The tests below run left to right. A new system has an empty dailyOffers, so its first call
  // draws even when the stored date is today's; only a later call on the same day gets as far as
  // reading the stored list.
  if (!services.store || !services.clock) return;
  // A date that is not today's, or not a date at all, asks for a new list.
  if (!DrawnToday(services.store->GetText("DailyOfferDate"), *services.clock) || dailyOffers.empty() ||
      !ReadStoredOffers())
    GenerateOffers();
}

void DailyOffersSystem::GenerateOffers() {
  dailyOffers.clear();
  const OfferServices& services = Services();
  // Points into predefinedPool, which must not change until the draw is done.
  std::vector<const OfferItem*> drawable;
  for (const OfferItem& entry : predefinedPool) {
    if (PricedIn32Bits(entry) && SoldFor(entry.priceCurrency))
      drawable.push_back(&entry);
    else
      engine::Log::Warning("DailyOffersSystem: offer " + entry.itemId + " has a price that cannot be sold; not drawn");
  }
  // The seed is the current time in milliseconds, so draws at different moments get different
  // sequences.
  std::mt19937_64 random(static_cast<uint64_t>(services.clock->UtcMilliseconds()));
  std::vector<bool> chosen(drawable.size(), false);
  size_t left = drawable.size();
  // An index that was already taken is simply drawn again. Counting down the entries left is what
  // ends the loop for a small pool: four sellable entries give four offers, and without the count
  // it would spin forever looking for a fifth.
  while (static_cast<int>(dailyOffers.size()) < kMaxOffers && left > 0) {
    const size_t index = std::uniform_int_distribution<size_t>(0, drawable.size() - 1)(random);
    if (chosen[index]) continue;
    chosen[index] = true;
    --left;
    // A copy, so the title and icon filled in next do not alter the pool entry.
    OfferItem offer = *drawable[index];
    CompleteDisplayData(offer);
    dailyOffers.push_back(std::move(offer));
  }
  lastUpdatedDate = LocalDateTimeText(services.clock->LocalNow());
  // Set before SaveOffers, whose commit then covers the date and the offers together.
  services.store->SetText("DailyOfferDate", lastUpdatedDate);
  SaveOffers();
}

void DailyOffersSystem::SaveOffers() {
  engine::KeyValueStore& store = *Services().store;
  // Runs over all six slots, not just the filled ones: after a list of six, a list of four must
  // clear slots 4 and 5.
  for (int i = 0; i < kMaxOffers; ++i) {
    if (i >= static_cast<int>(dailyOffers.size())) {
      // A shorter list leaves no offer of an older one behind.
      for (const char* field : {"ItemId", "Type", "Currency", "Price", "Name"}) store.DeleteKey(Key(field, i));
      continue;
    }
    const OfferItem& offer = dailyOffers[i];
    store.SetText(Key("ItemId", i), offer.itemId);
    store.SetInt(Key("Type", i), static_cast<int>(offer.itemType));
    store.SetInt(Key("Currency", i), static_cast<int>(offer.priceCurrency));
    store.SetInt(Key("Price", i), offer.priceValue);
    store.SetText(Key("Name", i), offer.itemName);
  }
  store.Commit();
}

bool DailyOffersSystem::ReadStoredOffers() {
  const engine::KeyValueStore& store = *Services().store;
  // Collected apart, so dailyOffers takes the stored list only after every slot has passed.
  std::vector<OfferItem> read;
  for (int i = 0; i < kMaxOffers; ++i) {
    // An empty slot is normal for a list shorter than six and is not an error.
    if (!store.HasKey(Key("ItemId", i))) continue;
    OfferItem offer;
    offer.itemId = store.GetText(Key("ItemId", i));
    // Kept as a number until checked, since the store can hold a value that is no item type. A
    // missing type or price reads as -1 and fails the test below.
    const int64_t type = store.GetInt(Key("Type", i), -1);
    offer.priceCurrency = static_cast<Currency>(store.GetInt(Key("Currency", i), 0));
    offer.priceValue = store.GetInt(Key("Price", i), -1);
    offer.itemName = store.GetText(Key("Name", i), "Unknown Item");
    if (offer.itemId.empty() || (type != 0 && type != 1) || !SoldFor(offer.priceCurrency) || !PricedIn32Bits(offer)) {
      engine::Log::Warning("DailyOffersSystem: stored offer " + std::to_string(i) + " does not read back; drawing anew");
      dailyOffers.clear();
      return false;
    }
    offer.itemType = static_cast<OfferItem::ItemType>(type);
    // Icons are not stored, so they come from the equipment record again; a known record's title
    // also replaces the stored name.
    CompleteDisplayData(offer);
    read.push_back(std::move(offer));
  }
  dailyOffers = std::move(read);
  return !dailyOffers.empty();
}

bool DailyOffersSystem::PurchaseItem(int index) {
  if (index < 0 || index >= static_cast<int>(dailyOffers.size())) return false;
  PlayerData* player = Player();
  if (!player) return false;
  const OfferItem& offer = dailyOffers[index];
  if (!player->CheckEnoughCurrency(offer.priceCurrency, offer.priceValue)) {
    engine::Log::Info("Not Enough Currency!");
    return false;
  }
  // The offer has no rarity of its own: a chest comes as a common item, an
  // equipment as an uncommon one.
  const auto rarity = static_cast<Rarity>(static_cast<int>(offer.itemType));
  // An id that names no equipment sells nothing and costs nothing.
  if (!player->saveData.AddEquipmentToBag(offer.itemId, rarity, 1)) return false;
  // Taken only after the bag has accepted the item. The save comes last, so it holds both the item
  // and the lower balance.
  player->AddCurrency(offer.priceCurrency, -offer.priceValue);
  player->saveData.SavePlayerData();
  engine::Log::Info("Purchased Offer Item ID: " + offer.itemId);
  // Reporting is optional and follows the save; without a service the sale still counts. An offer
  // with no name is reported by its id.
  if (engine::AnalyticsService* analytics = Services().analytics)
    analytics->LogEvent("ITEM_PURCHASED", {{"item", offer.itemName.empty() ? offer.itemId : offer.itemName},
                                           {"itemId", offer.itemId},
                                           {"currency", std::string(ToString(offer.priceCurrency))},
                                           {"price", offer.priceValue}});
  return true;
}

// Draws whatever the stored date says and stamps the new list with the current time. The pool
// stays the same, so an offer can come up again.
void DailyOffersSystem::RefreshOffersWithAd() {
  engine::Log::Info("Ad watched, refreshing offers...");
  GenerateOffers();
}

void DailyOffersSystem::PurchaseCrystals(int amount) {
  PlayerData* player = Player();
  // Only these two pack sizes are granted; another amount leaves the balance untouched.
  if (!player || (amount != 30000 && amount != 15000)) {
    engine::Log::Info("Invalid crystal purchase option.");
    return;
  }
  player->AddCurrency(Currency::GEM, amount);
  player->saveData.SavePlayerData();
  engine::Log::Info("Purchased " + std::to_string(amount) + " crystals.");
}

}  // namespace swarmbreak
