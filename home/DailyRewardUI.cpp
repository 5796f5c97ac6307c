#include "home/DailyRewardUI.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/platform/WallClock.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "home/ClickSound.h"
#include "home/DailyRewardClaim.h"
#include "home/DailyRewardItem.h"
#include "progression/GameData.h"
#include "shell/AlertPanel.h"
#include "shell/IManagerUI.h"
#include "shell/Tutorial.h"
#include "store/DailyOffersSystem.h"
#include "store/LocalDateText.h"
#include "store/RewardedAdService.h"

namespace swarmbreak {
namespace {
struct DailyRewardScreenServices {
  engine::KeyValueStore* store = nullptr;
  const engine::WallClock* clock = nullptr;
};

DailyRewardScreenServices& ScreenServices() {
  static DailyRewardScreenServices services;
  return services;
}

constexpr const char* kHiddenMessage = "Tutorial is not complete. Hiding reward panel.";

int TutorialProgress() {
  engine::KeyValueStore* store = ScreenServices().store;
  return store ? static_cast<int>(store->GetInt(Tutorial::kProgressKey, 0)) : 0;
}

int64_t Now() { return ScreenServices().clock ? ScreenServices().clock->UtcMilliseconds() : 0; }

// The local time of a UTC instant, as the player's clock reads it now.
std::string LocalTimeText(int64_t utcMilliseconds) {
  const engine::WallClock* clock = ScreenServices().clock;
  const int64_t offset = clock ? int64_t{clock->Read().localOffsetSeconds} * 1000 : 0;
  return LocalDateTimeText(engine::CalendarTime::FromMilliseconds(utcMilliseconds + offset));
}

std::string AvailableText() {
  return engine::Localization::Text(DailyRewardUI::STR_REWARD_AVAILABLE, "Reward Available!");
}
}  // namespace

void DailyRewardUI::UseServices(engine::KeyValueStore* store, const engine::WallClock* clock) {
  ScreenServices() = {store, clock};
}

bool DailyRewardUI::Unlocked() { return TutorialProgress() == 1; }

bool DailyRewardUI::RewardAvailable() {
  if (!Unlocked() || !ScreenServices().clock) return false;
  const std::optional<int64_t> claimed = DailyRewardClaim::Read(*ScreenServices().store);
  if (!claimed) return true;
  // A claim later than now is a clock set back: the wait starts again.
  const int64_t since = Now() - *claimed;
  return since >= DailyRewardClaim::kWaitMilliseconds;
}

std::string DailyRewardUI::CountdownText(int64_t leftMilliseconds) {
  const int64_t minutes = std::max<int64_t>(leftMilliseconds, 0) / 60'000;
  char text[24];
  std::snprintf(text, sizeof text, "H%02lld:M%02lld", static_cast<long long>(minutes / 60),
                static_cast<long long>(minutes % 60));
  return text;
}

void DailyRewardUI::Fields(engine::FieldList<DailyRewardUI>& f) {
  f.Include<PopupUI>();
  f.Field("panelDealsContainer", &DailyRewardUI::panelDealsContainer)
      .Field("panelDeals1Container", &DailyRewardUI::panelDeals1Container);
  f.Field("rewardPrefab", &DailyRewardUI::rewardPrefab).Field("rewardPrefabGlod", &DailyRewardUI::rewardPrefabGlod);
  f.Field("rewardPanel", &DailyRewardUI::rewardPanel).Field("countdownText", &DailyRewardUI::countdownText);
  f.Field("btnRefresh", &DailyRewardUI::btnRefresh).Field("btnClose", &DailyRewardUI::btnClose);
}

void DailyRewardUI::Awake() {
  if (btnRefresh)
    btnRefresh->AddListener([this] {
      PlayClickSound();
      RefreshOffers();
    });
  if (btnClose)
    btnClose->AddListener([this] {
      PlayClickSound();
      if (manager) manager->Open(PopupType::CAMPAIGN, false);
    });
}

// The first opening starts the screen; a later one picks up the offers of a
// new day, which the daily offers read on every look.
void DailyRewardUI::OnEnable() {
  if (!started_) return Begin();
  if (DailyOffersSystem* offers = DailyOffersSystem::Instance) offers->LoadOffers();
  UpdateUI();
  StartRoutine(TickCountdown());
}

// Until the first tutorial has been shown the offers stay hidden, and the
// next opening tries again.
void DailyRewardUI::Begin() {
  const int progress = TutorialProgress();
  engine::Log::Info("Tutorial Progress: " + std::to_string(progress));
  if (progress != 1) {
    ShowState(Shown::Hidden, kHiddenMessage);
    return;
  }
  started_ = true;
  engine::Log::Info("Tutorial is complete. Initializing daily rewards...");
  engine::KeyValueStore* store = ScreenServices().store;
  if (const std::optional<int64_t> claimed = store ? DailyRewardClaim::Read(*store) : std::nullopt) {
    lastRewardClaimed = *claimed;
    isFirstClaim = false;
    engine::Log::Info("Last reward claimed at: " + LocalTimeText(*claimed));
  } else {
    lastRewardClaimed = Now();
    isFirstClaim = true;
    engine::Log::Info("First reward available immediately.");
  }
  UpdateUI();
  StartRoutine(TickCountdown());
}

// A sale never goes without its claim, even when the screen is closed
// within the claim's two seconds.
void DailyRewardUI::OnDisable() {
  StopAllRoutines();
  if (claimPending_) ClaimReward();
  refreshing_ = false;
  if (btnRefresh) btnRefresh->interactable = true;
}

engine::Routine DailyRewardUI::TickCountdown() {
  for (;;) {
    UpdateCountdown();
    co_await engine::WaitSeconds(1);
  }
}

void DailyRewardUI::UpdateCountdown() {
  if (!Unlocked()) return ShowState(Shown::Hidden, kHiddenMessage);
  // The sale's claim hides the offers when it comes.
  if (claimPending_) return;
  if (isFirstClaim) {
    if (countdownText) countdownText->SetText(AvailableText());
    return ShowState(Shown::Available, "First reward is available. Showing reward panel.");
  }
  const int64_t now = Now();
  if (now < lastRewardClaimed) {
    // The device clock was set back past the claim: the wait starts over
    // from now, never longer than a day and never over at once.
    engine::Log::Warning("DailyRewardUI: the clock is earlier than the last claim; the wait starts again");
    lastRewardClaimed = now;
    if (engine::KeyValueStore* store = ScreenServices().store) {
      DailyRewardClaim::Write(*store, now);
      store->Commit();
    }
  }
  const int64_t left = DailyRewardClaim::kWaitMilliseconds - (now - lastRewardClaimed);
  if (left > 0) {
    const std::string text = CountdownText(left);
    if (countdownText) countdownText->SetText(text);
    return ShowState(Shown::Waiting, "Countdown in progress. Time left: " + text);
  }
  if (countdownText) countdownText->SetText(AvailableText());
  ShowState(Shown::Available, "Countdown complete. Showing reward panel.");
}

// Said once as the screen changes state, not on every tick.
void DailyRewardUI::ShowState(Shown state, std::string_view message) {
  if (rewardPanel) rewardPanel->SetActive(state == Shown::Available);
  if (state != shown_) engine::Log::Info(std::string(message));
  shown_ = state;
}

void DailyRewardUI::UpdateUI() {
  DestroyRows();
  BuildRows();
}

void DailyRewardUI::DestroyRows() {
  for (engine::Entity* container : {panelDealsContainer, panelDeals1Container}) {
    if (!container) continue;
    const std::vector<engine::Entity*> rows = container->transform().children();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
      (*row)->SetActive(false);
      world().Destroy(*row);
    }
  }
  rewardItems.clear();
}

void DailyRewardUI::BuildRows() {
  DailyOffersSystem* offers = DailyOffersSystem::Instance;
  if (!offers) return;
  for (int i = 0; i < static_cast<int>(offers->dailyOffers.size()); ++i) {
    const OfferItem& offer = offers->dailyOffers[i];
    const engine::Template* row = (offer.priceCurrency == Currency::GOLD ? rewardPrefabGlod : rewardPrefab).get();
    engine::Entity* parent = i < kRowLength ? panelDealsContainer : panelDeals1Container;
    engine::Entity* made = row ? row->Instantiate(world(), parent) : nullptr;
    if (!made) continue;
    rewardItems.push_back(made);
    DailyRewardItem* item = made->GetComponent<DailyRewardItem>();
    if (!item) {
      engine::Log::Error("Prefab is missing `DailyRewardItem` script!");
      continue;
    }
    item->purchase = [this](int index) { PurchaseDailyReward(index); };
    item->SetupOffer(offer, i);
  }
}

// The player is told what the offer costs when the purse is short of it.
void DailyRewardUI::TellShortOf(const DailyOffersSystem& offers, int index) {
  if (index < 0 || index >= static_cast<int>(offers.dailyOffers.size())) return;
  const OfferItem& offer = offers.dailyOffers[index];
  GameData* data = GameData::Instance();
  PlayerData* player = data ? data->playerData.get() : nullptr;
  AlertPanel* alert = AlertPanel::Instance();
  if (!alert || !player || player->CheckEnoughCurrency(offer.priceCurrency, offer.priceValue)) return;
  alert->ShowNotice(engine::Localization::Text(STR_NOT_ENOUGH) + " " + DailyRewardItem::PriceText(offer), nullptr);
}

bool DailyRewardUI::PurchaseDailyReward(int index) {
  DailyOffersSystem* offers = DailyOffersSystem::Instance;
  engine::KeyValueStore* store = ScreenServices().store;
  // One sale a day: none while the last one waits for its claim or the
  // count-down runs.
  if (!offers || !store || claimPending_ || shown_ != Shown::Available) return false;
  // The claim goes into the sale's own commit, so a sale is never stored
  // without the wait it starts.
  const std::optional<engine::StoredValue> before = store->Read(DailyRewardClaim::kKey);
  const int64_t now = Now();
  DailyRewardClaim::Write(*store, now);
  if (!offers->PurchaseItem(index)) {
    if (before)
      store->Set(DailyRewardClaim::kKey, *before);
    else
      store->DeleteKey(DailyRewardClaim::kKey);
    engine::Log::Info(std::string(STR_PURCHASE_FAILED));
    TellShortOf(*offers, index);
    return false;
  }
  engine::Log::Info("Item Purchased Successfully!");
  lastRewardClaimed = now;
  claimPending_ = true;
  UpdateUI();
  StartRoutine(ClaimAfterSale());
  return true;
}

engine::Routine DailyRewardUI::ClaimAfterSale() {
  co_await engine::WaitSeconds(kClaimDelay);
  ClaimReward();
}

void DailyRewardUI::ClaimReward() {
  engine::Log::Info("Reward Claimed!");
  claimPending_ = false;
  lastRewardClaimed = Now();
  if (engine::KeyValueStore* store = ScreenServices().store) {
    DailyRewardClaim::Write(*store, lastRewardClaimed);
    store->Commit();
  }
  if (rewardPanel) rewardPanel->SetActive(false);
  if (isFirstClaim) {
    isFirstClaim = false;
    engine::Log::Info("First reward claimed. Starting 24-hour timer.");
  }
  UpdateCountdown();
}

void DailyRewardUI::RefreshOffers() {
  if (refreshing_) return;
  refreshing_ = true;
  if (btnRefresh) btnRefresh->interactable = false;
  if (!rewardedAds_) rewardedAds_ = world().FindObjectOfType<RewardedAdService>(true);
  if (rewardedAds_) rewardedAds_->ShowRewardedAd(kRefreshRewardId);
  StartRoutine(RefreshAfterVideo());
}

// The new offers come whether or not the video was watched to the end.
engine::Routine DailyRewardUI::RefreshAfterVideo() {
  co_await engine::WaitSeconds(kRefreshDelay);
  DestroyRows();
  co_await engine::NextFrame();
  if (DailyOffersSystem* offers = DailyOffersSystem::Instance) offers->RefreshOffersWithAd();
  while (!DailyOffersSystem::Instance || DailyOffersSystem::Instance->dailyOffers.empty())
    co_await engine::NextFrame();
  BuildRows();
  refreshing_ = false;
  if (btnRefresh) btnRefresh->interactable = true;
}

}  // namespace swarmbreak
