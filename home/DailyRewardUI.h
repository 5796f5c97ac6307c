#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/templates/TemplateRef.h"
#include "shell/PopupUI.h"

namespace engine {
class Button;
class Entity;
class KeyValueStore;
class Label;
class WallClock;
}  // namespace engine

namespace swarmbreak {

class DailyOffersSystem;
class RewardedAdService;

// The daily reward screen: the day's six offers in two rows, of which the
// player buys one; the sale claims the day's reward and hides the offers
// behind a 24-hour count-down. A video draws new offers. The screen opens
// only once the player has been through the first tutorial.
class DailyRewardUI : public PopupUI {
 public:
  static constexpr std::string_view STR_REWARD_AVAILABLE = "Daily/RewardAvailable";
  static constexpr std::string_view STR_PURCHASE_FAILED = "Purchase Failed! Not Enough Currency.";
  static constexpr std::string_view STR_NOT_ENOUGH = "Shop/NotEnough";
  static constexpr int kRowLength = 3;
  static constexpr int kRefreshRewardId = 0;
  // Game seconds between a sale and its claim, and between asking for a
  // video and the new offers.
  static constexpr float kClaimDelay = 2;
  static constexpr float kRefreshDelay = 2;

  // The profile store and the clock of the wait; start-up sets them.
  static void UseServices(engine::KeyValueStore* store, const engine::WallClock* clock);
  // The first tutorial has been shown ("tutprogress" is 1).
  static bool Unlocked();
  // What the home's badge tells: the screen is unlocked and its reward is
  // there to take.
  static bool RewardAvailable();
  // "H23:M59" for 23 hours 59 minutes and some seconds.
  static std::string CountdownText(int64_t leftMilliseconds);

  static void Fields(engine::FieldList<DailyRewardUI>& f);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void UpdateUI();
  void RefreshOffers();
  bool PurchaseDailyReward(int index);
  void ClaimReward();

  engine::Entity* panelDealsContainer = nullptr;
  engine::Entity* panelDeals1Container = nullptr;
  engine::TemplateRef rewardPrefab;
  engine::TemplateRef rewardPrefabGlod;
  engine::Entity* rewardPanel = nullptr;
  engine::Label* countdownText = nullptr;
  engine::Button* btnRefresh = nullptr;
  engine::Button* btnClose = nullptr;
  std::vector<engine::Entity*> rewardItems;
  // UTC milliseconds of the last claim; the claim of a first reward is now.
  int64_t lastRewardClaimed = 0;
  bool isFirstClaim = true;

 private:
  enum class Shown { None, Hidden, Available, Waiting };

  void Begin();
  void UpdateCountdown();
  void ShowState(Shown state, std::string_view message);
  void DestroyRows();
  void TellShortOf(const DailyOffersSystem& offers, int index);
  void BuildRows();
  engine::Routine TickCountdown();
  engine::Routine ClaimAfterSale();
  engine::Routine RefreshAfterVideo();

  bool started_ = false;
  // A sale waits for its claim: no second sale meanwhile.
  bool claimPending_ = false;
  bool refreshing_ = false;
  Shown shown_ = Shown::None;
  RewardedAdService* rewardedAds_ = nullptr;
};

}  // namespace swarmbreak
