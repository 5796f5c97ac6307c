#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "store/RewardItem.h"

namespace engine {
class KeyValueStore;
class WallClock;
}  // namespace engine

namespace swarmbreak {

// Six random deals of the day, drawn on the first look of a new local day and
// kept in the profile store until the next one; a deal is sold into the bag.
class DailyRewardSystem : public engine::Component {
 public:
  static constexpr std::string_view TypeName = "DailyRewardSystem";
  static constexpr int kDeals = 6;

  static DailyRewardSystem* Instance;
  // The profile store and the clock the day is read from; start-up sets
  // them before the system is made.
  static void UseServices(engine::KeyValueStore* store, const engine::WallClock* clock);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool PurchaseItem(int index);

  std::vector<RewardItem> dailyRewards;
  // Local time of the last drawing, as stored under "DailyRewardDate".
  std::string lastUpdatedDate;

 private:
  void LoadRewards();
  void GenerateRewards();
  // Leaves the list empty when any stored deal does not read back.
  void ReadStoredRewards();
};

}  // namespace swarmbreak
