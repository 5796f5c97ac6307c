#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "store/OfferItem.h"

namespace engine {
class AnalyticsService;
class KeyValueStore;
class WallClock;
}  // namespace engine

namespace swarmbreak {

// The day's offers: up to six entries drawn without repetition from the
// authored pool, drawn again at every launch, on the first look after local
// midnight and on a video refresh, kept in the profile store and sold into
// the bag. It also grants the gems of a crystal pack.
class DailyOffersSystem : public engine::Component {
 public:
  static constexpr std::string_view TypeName = "DailyOffersSystem";
  static constexpr int kMaxOffers = 6;

  static DailyOffersSystem* Instance;
  // The profile store, the clock the day is read from and where sales are
  // reported; start-up sets them before the system is made.
  static void UseServices(engine::KeyValueStore* store, const engine::WallClock* clock,
                          engine::AnalyticsService* analytics);
  // The authored pool every new system draws from.
  static void UsePool(std::vector<OfferItem> pool);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Draws a new list unless the stored one is of today and this launch has
  // already drawn one.
  void LoadOffers();
  bool PurchaseItem(int index);
  void RefreshOffersWithAd();
  void PurchaseCrystals(int amount);

  std::vector<OfferItem> predefinedPool;
  std::vector<OfferItem> dailyOffers;
  // Local time of the last drawing, as stored under "DailyOfferDate".
  std::string lastUpdatedDate;

 private:
  void GenerateOffers();
  // False, leaving the list empty, when any stored offer does not read back.
  bool ReadStoredOffers();
  void SaveOffers();
};

}  // namespace swarmbreak
