/*
 * Takes the daily reward screen through a sale, the wait after it and the drawing of new offers.
 * The fixture points process-wide services at its own store, clock and scripted videos, and
 * unhooks them at the end so that no test leaves them dangling. Two kinds of time are kept apart:
 * Frames and Advance run the world, while the wall clock moves just when a test moves it. That
 * lets a test pass the two-second delays without using up any of the day's wait.
 */
#include "home/DailyRewardUI.h"

#include <gtest/gtest.h>

#include <chrono>

#include "common/GameConfigData.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/platform/ScriptedRewardedVideo.h"
#include "engine/storage/MemoryStore.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "home/DailyRewardClaim.h"
#include "home/DailyRewardItem.h"
#include "home/HomeComponents.h"
#include "progression/GameData.h"
#include "shell/SoundController.h"
#include "store/DailyOffersSystem.h"
#include "store/OfferPool.h"
#include "store/RewardedAdService.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

// The daily screen over the game's own offer pool, a profile in memory and a
// clock at 20:15 local time, with the first tutorial shown.
class DailyRewardScreenWorld : public engine::testing::TestWorld {
 protected:
  DailyRewardScreenWorld() {
    SoundController::Reset();
    RegisterHomeComponents();
    GameConfigData::Reset();
    GameData::Reset();
    // The sources are set before Instance() is called, so that the profile comes from this test's
    // store and clock.
    GameData::UseSources({&store, &clock, SWARMBREAK_CONTENT_DIR});
    GameData::Instance();
    DailyOffersSystem::UseServices(&store, &clock, nullptr);
    DailyOffersSystem::UsePool(ReadOfferPool(SWARMBREAK_CONTENT_DIR "/GameData/Shop/Daily/pool.json"));
    DailyRewardUI::UseServices(&store, &clock);
    RewardedAdService::UseVideos(&videos);
    // A bare row with nothing but the item component. Open uses it for both row templates of the
    // screen.
    engine::TemplateLibrary::Instance().Add("Test/DailyRow",
                                            {{"name", "Row"}, {"components", {{{"type", "DailyRewardItem"}}}}});
    store.SetInt("tutprogress", 1);
    world.CreateEntity("DailyOffersSystem")->AddComponent<DailyOffersSystem>();
  }
  // The services were given pointers to members of this fixture, which die right after this body,
  // so they are unset here. The world belongs to the base class and outlives those members.
  ~DailyRewardScreenWorld() override {
    RewardedAdService::UseVideos(nullptr);
    DailyRewardUI::UseServices(nullptr, nullptr);
    DailyOffersSystem::UseServices(nullptr, nullptr, nullptr);
    DailyOffersSystem::UsePool({});
    GameData::UseSources({});
    SoundController::Reset();
  }

  // The entity stays inactive while its parts are attached, so that the screen doesn't wake with
  // null containers. Activating it and running a frame brings the rows up. Each call replaces
  // `ui`, so a test that opens a second screen destroys the first one beforehand.
  DailyRewardUI& Open() {
    engine::Entity* screen = world.CreateEntity("DailyReward");
    screen->SetActive(false);
    screen->AddComponent<RewardedAdService>();
    ui = screen->AddComponent<DailyRewardUI>();
    ui->panelDealsContainer = world.CreateEntity("Deals", screen);
    ui->panelDeals1Container = world.CreateEntity("Deals1", screen);
    ui->rewardPanel = world.CreateEntity("Offers", screen);
    ui->countdownText = world.CreateEntity("Countdown", screen)->AddComponent<engine::Label>();
    ui->rewardPrefab = engine::TemplateRef("Test/DailyRow");
    ui->rewardPrefabGlod = engine::TemplateRef("Test/DailyRow");
    screen->SetActive(true);
    Frames(1);
    return *ui;
  }
  std::string Countdown() const { return ui->countdownText->text; }
  bool OffersShown() const { return ui->rewardPanel->activeSelf(); }
  PlayerSaveData& Profile() { return GameData::Instance()->playerData->saveData; }
  // Enough of the offer's currency for it and nothing more.
  void PayFor(int index) {
    const OfferItem& offer = DailyOffersSystem::Instance->dailyOffers[index];
    // The difference may be negative: with 800 held and a price of 500, this adds -300 and leaves
    // exactly 500.
    Profile().AddCurrency(offer.priceCurrency, offer.priceValue - Profile().GetNumber(offer.priceCurrency));
  }
  // A sale, and its claim two seconds later.
  void Sell(int index) {
    PayFor(index);
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(ui->PurchaseDailyReward(index));
    // Half a second more than the delay, so the claim has surely run.
    Advance(2.5);
  }
  // Real time passing on the open screen: the clock, then a tick.
  void Wait(std::chrono::milliseconds span) {
    clock.Advance(span);
    // This second is world time and does not move the clock, so the count-down changes by `span`
    // alone.
    Advance(1);
  }

  engine::MemoryStore store;
  engine::ManualWallClock clock{1'766'693'700'000};  // 2025-12-25 20:15 UTC
  engine::ScriptedRewardedVideo videos{engine::VideoOutcome::Earn};
  DailyRewardUI* ui = nullptr;
};

TEST_F(DailyRewardScreenWorld, TheOffersStayHiddenUntilTheFirstTutorialHasBeenShown) {
  // The values on either side of the fixture's 1. The 2 shows that the screen wants exactly that
  // number, not at least that number.
  for (int progress : {0, 2}) {
    store.SetInt("tutprogress", progress);
    DailyRewardUI& screen = Open();
    Advance(1.5);
    EXPECT_FALSE(OffersShown()) << progress;
    EXPECT_FALSE(DailyRewardUI::RewardAvailable()) << progress;
    EXPECT_FALSE(screen.PurchaseDailyReward(0)) << progress;
    world.Destroy(&screen.entity());
    // The frame lets the old screen go before the next round opens its own.
    Frames(1);
  }
}

TEST_F(DailyRewardScreenWorld, SixOffersInTwoRowsAreShownAndTheFirstRewardAtOnce) {
  DailyRewardUI& screen = Open();
  ASSERT_EQ(screen.rewardItems.size(), 6u);
  EXPECT_EQ(screen.panelDealsContainer->transform().childCount(), 3);
  EXPECT_EQ(screen.panelDeals1Container->transform().childCount(), 3);
  // Index 4 lies in the second row, so the index has to count on across both rows and not start
  // again at 0.
  EXPECT_EQ(screen.rewardItems[4]->GetComponent<DailyRewardItem>()->rewardIndex, 4);
  EXPECT_TRUE(OffersShown());
  EXPECT_EQ(Countdown(), "Reward Available!");
  EXPECT_TRUE(DailyRewardUI::RewardAvailable());
}

TEST_F(DailyRewardScreenWorld, AClaimAt2015WaitsUntil2015TheNextDay) {
  Open();
  const size_t bag = Profile().ListAcquired.size();
  Sell(0);
  EXPECT_EQ(Profile().ListAcquired.size(), bag + 1);
  EXPECT_FALSE(OffersShown());
  // Three seconds after the claim 23:59:57 are left, and the text drops the seconds instead of
  // rounding up to H24:M00.
  Wait(std::chrono::seconds(3));
  EXPECT_EQ(Countdown(), "H23:M59");
  EXPECT_EQ(ui->rewardItems.size(), 6u) << "the six offers wait behind the count-down";
  EXPECT_FALSE(DailyRewardUI::RewardAvailable());

  // Together with the three seconds above this makes 23:59:59. The one second left already reads
  // as H00:M00, yet the offers must still be hidden.
  Wait(std::chrono::hours(23) + std::chrono::minutes(59) + std::chrono::seconds(56));
  EXPECT_EQ(Countdown(), "H00:M00");
  EXPECT_FALSE(OffersShown());

  // A new launch on the next day, at 20:15 on the dot.
  clock.Advance(std::chrono::seconds(1));
  world.Destroy(&ui->entity());
  Frames(1);
  Open();
  EXPECT_EQ(Countdown(), "Reward Available!");
  EXPECT_TRUE(OffersShown());
  EXPECT_TRUE(DailyRewardUI::RewardAvailable());
}

TEST_F(DailyRewardScreenWorld, OneSaleADayEvenWhenTappedTwiceOrClosedAtOnce) {
  DailyRewardUI& screen = Open();
  const size_t bag = Profile().ListAcquired.size();
  PayFor(0);
  // Money enough for a second offer, so that the refusals below come from the one-a-day rule and
  // not from an empty purse.
  Profile().AddCurrency(Currency::GOLD, 100'000);
  Profile().AddCurrency(Currency::GEM, 100'000);
  ASSERT_TRUE(screen.PurchaseDailyReward(0));
  EXPECT_TRUE(DailyRewardClaim::Read(store)) << "the claim is stored with the sale";
  EXPECT_FALSE(screen.PurchaseDailyReward(1)) << "a second tap before the claim";
  screen.entity().SetActive(false);  // closed within the two seconds
  screen.entity().SetActive(true);
  Frames(1);
  // The reopened screen has to learn of the sale from the stored claim, as the delay of the first
  // opening was cut short.
  EXPECT_FALSE(screen.PurchaseDailyReward(1));
  EXPECT_FALSE(OffersShown());
  EXPECT_EQ(Profile().ListAcquired.size(), bag + 1);
}

TEST_F(DailyRewardScreenWorld, AFailedPurchaseNeitherRebuildsTheRowsNorStartsTheWait) {
  DailyRewardUI& screen = Open();
  const OfferItem& offer = DailyOffersSystem::Instance->dailyOffers[0];
  // Leaves the profile one short of the price: 499 for an offer at 500.
  Profile().AddCurrency(offer.priceCurrency, offer.priceValue - 1 - Profile().GetNumber(offer.priceCurrency));
  // A copy of the entity pointers. Rebuilt rows would be new entities, so comparing the lists
  // later tells whether a rebuild took place.
  const std::vector<engine::Entity*> rows = screen.rewardItems;
  engine::LogCapture log;
  EXPECT_FALSE(screen.PurchaseDailyReward(0));
  EXPECT_TRUE(log.Contains("Purchase Failed! Not Enough Currency."));
  // Longer than the two-second delay of a real sale, so a claim started by mistake would show up
  // in the checks below.
  Advance(3);
  EXPECT_EQ(screen.rewardItems, rows);
  EXPECT_TRUE(OffersShown());
  EXPECT_FALSE(store.HasKey(DailyRewardClaim::kKey));
}

TEST_F(DailyRewardScreenWorld, AVideoRefreshDrawsNewOffersTwoSecondsLaterWhetherOrNotItWasWatched) {
  for (auto outcome : {engine::VideoOutcome::Earn, engine::VideoOutcome::CloseEarly}) {
    videos.SetOutcome(outcome);
    DailyRewardUI& screen = Open();
    const std::string drawn = store.GetText("DailyOfferDate");
    const std::vector<engine::Entity*> rows = screen.rewardItems;
    // The clock has to move, or the new draw would carry the same time as the old one and the two
    // dates could not be told apart.
    clock.Advance(std::chrono::seconds(5));
    screen.RefreshOffers();
    // The two steps lie on either side of the delay: at 1.5 seconds the old rows are still there,
    // at 2.5 they have been replaced.
    Advance(1.5);
    EXPECT_EQ(screen.rewardItems, rows);
    Advance(1);
    EXPECT_NE(store.GetText("DailyOfferDate"), drawn);
    EXPECT_EQ(screen.rewardItems.size(), 6u);
    EXPECT_NE(screen.rewardItems, rows);
    world.Destroy(&screen.entity());
    Frames(1);
  }
}

TEST_F(DailyRewardScreenWorld, AClockSetBackAcrossMidnightNeitherEndsNorStretchesTheWait) {
  Open();
  Sell(0);
  const std::string drawn = store.GetText("DailyOfferDate");
  clock.Advance(-std::chrono::hours(21));  // 23:15 the day before
  // Switching the screen off and on makes it look at the stored claim and the clock afresh.
  ui->entity().SetActive(false);
  ui->entity().SetActive(true);
  Frames(2);
  // The first ten characters are the date without the time, so this compares days.
  EXPECT_NE(store.GetText("DailyOfferDate").substr(0, 10), drawn.substr(0, 10)) << "the offers are drawn anew";
  EXPECT_FALSE(OffersShown());
  // The claim now lies 21 hours ahead of the clock. Counting to a day after it would give a wait
  // of 45 hours; the screen holds it to 24.
  EXPECT_EQ(Countdown(), "H24:M00") << "a full day from the clock's new time";
  EXPECT_FALSE(ui->PurchaseDailyReward(1));
}

TEST(DailyRewardClaimTest, TheClaimTimeReadsBackAndAnythingElseCountsAsNoClaim) {
  const int64_t at = 1'766'693'700'000;
  EXPECT_EQ(DailyRewardClaim::Unpack(DailyRewardClaim::Pack(at)), at);
  EXPECT_EQ(DailyRewardClaim::Unpack("5250708923427387904"), at) << "the same instant written as UTC";
  // The fourth value is the UTC number above less 2^62, so the same digits without that bit are
  // refused. The last one does not fit in 64 bits.
  for (const char* bad : {"", "yesterday", "12 ", "639022905000000000", "99999999999999999999"})
    EXPECT_FALSE(DailyRewardClaim::Unpack(bad)) << bad;
  engine::MemoryStore store;
  store.SetText(DailyRewardClaim::kKey, "yesterday");
  EXPECT_FALSE(DailyRewardClaim::Read(store));
  // Text that can't be read is kept under a second key, so the stored value isn't lost when it
  // stops counting as a claim.
  EXPECT_EQ(store.GetText(std::string(DailyRewardClaim::kKey) + ".corrupt"), "yesterday");
}

}  // namespace
}  // namespace swarmbreak
