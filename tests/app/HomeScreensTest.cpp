/*
 * Drives the home, shop, bag and merge screens by pressing their buttons and reading back labels,
 * the open popup and the player's profile. HomeScreens puts the content, an in-memory store and a
 * hand-moved clock behind the game's static services; ShopScreens adds purchases, BagScreens adds
 * the bag, and MergeScreens builds on BagScreens. A test usually adjusts the profile, calls Load
 * or an opener built on it, clicks, and lets frames pass before it looks. Frame time and the wall
 * clock run apart: Advance moves animations and label refreshes, clock.Advance moves refills,
 * patrol pay and daily countdowns.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "app/GameContent.h"
#include "app/GamePlay.h"
#include "app/Home.h"
#include "common/Extensions.h"
#include "common/GameConfigData.h"
#include "common/GameStaticData.h"
#include "engine/i18n/Localization.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/platform/PurchaseLedger.h"
#include "engine/platform/ScriptedPurchaseService.h"
#include "engine/storage/Database.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "home/BuyStaminaPopup.h"
#include "home/CampaignPopupUI.h"
#include "home/DailyRewardItem.h"
#include "home/DailyRewardUI.h"
#include "home/EquipmentInformationPopupUI.h"
#include "home/GachaInfoPopup.h"
#include "home/GachaItemResultUI.h"
#include "home/GearPanelUI.h"
#include "home/InventoryUI_v2.h"
#include "home/ItemGemPack.h"
#include "home/ItemShopGacha.h"
#include "home/ItemShopUI.h"
#include "home/PackageShop.h"
#include "home/ShopPopupUI.h"
#include "home/ItemInformationPopupUI.h"
#include "home/ItemInventory.h"
#include "home/SlotGearUI.h"
#include "home/UserBagPopupUI.h"
#include "home/ChapterChestPopup.h"
#include "home/GroupItemRewardPopup.h"
#include "home/ItemChapterChest.h"
#include "home/PatrolPopupUI.h"
#include "home/MenuPopup.h"
#include "home/MergeInventoryPanelUI.h"
#include "home/MergePopupUI.h"
#include "home/MergeSuccessPopupUI.h"
#include "home/SlotMachineMerge.h"
#include "home/SelectChapterPopupUI.h"
#include "home/ShopLookup.h"
#include "home/UIManagerHome.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"
#include "progression/GameSystem.h"
#include "progression/ItemHelper.h"
#include "progression/PrefsKey.h"
#include "store/DailyOffersSystem.h"
#include "store/OfferPool.h"
#include "progression/ShopCurrencyItem.h"
#include "store/InAppPurchases.h"
#include "store/RewardedAdService.h"
#include "shell/PurchaseDialog.h"
#include "shell/AlertPanel.h"
#include "shell/SaveGame.h"
#include "shell/TickTimer.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

using namespace std::chrono_literals;

// The home scene from the shipped templates and content, on a new player's
// profile in memory and a clock that moves when told; starting a battle
// only counts.
class HomeScreens : public engine::testing::TestWorld {
 protected:
  // The singletons and services are static and outlive a test, so they are reset before this
  // test's store, clock and content are handed over. The home scene is only registered here and
  // built in Load(), which lets a test alter the profile or the store in between.
  HomeScreens() : content(SWARMBREAK_CONTENT_DIR), texts(std::string(SWARMBREAK_CONTENT_DIR) + "/i18n") {
    EXPECT_TRUE(content.Prepare());
    texts.SetLanguage("en");
    engine::Localization::UseCurrent(&texts);
    GameConfigData::Reset();
    GameData::Reset();
    for (void (*reset)() : {&UIManagerHome::Reset, &AlertPanel::Reset, &SaveGame::Reset, &TickTimer::Reset,
                            &GameSystem::Reset})
      reset();
    GameData::UseSources({&store, &clock, content.root()});
    GameDynamicData::SelectChapterLevel = 1;
    GameDynamicData::MissionResults.clear();
    RegisterHome(world);
    world.scenes().Register(kGamePlayScene, [this](engine::World&) { ++battlesStarted; });
  }
  // The world belongs to the base class and is still alive here, so its UiRenderer has to let go
  // of the renderer before that is destroyed; the surface goes last because the software renderer
  // draws into it. The statics were given pointers to texts, store and clock, members that die
  // right after this body, so they are cleared too.
  ~HomeScreens() override {
    if (renderer) {
      world.System<engine::UiRenderer>().SetRenderer(nullptr, {});
      SDL_DestroyRenderer(renderer);
      SDL_FreeSurface(surface);
    }
    GameDynamicData::MissionResults.clear();
    GameDynamicData::SelectChapterLevel = 1;
    engine::Localization::UseCurrent(nullptr);
    DailyRewardUI::UseServices(nullptr, nullptr);
    DailyOffersSystem::UseServices(nullptr, nullptr, nullptr);
    DailyOffersSystem::UsePool({});
    GameData::UseSources({});
  }

  // Finds the screens the tests work with once two frames have run. A failed ASSERT leaves only
  // this function, not the test that called it, so the pointers may be null in the lines that
  // follow a failure.
  void Load() {
    world.scenes().LoadScene(kHomeScene);
    Frames(2);
    home = UIManagerHome::Instance();
    menu = world.FindObjectOfType<MenuPopup>();
    campaign = world.FindObjectOfType<CampaignPopupUI>();
    picker = world.FindObjectOfType<SelectChapterPopupUI>(true);
    buyStamina = world.FindObjectOfType<BuyStaminaPopup>(true);
    ASSERT_TRUE(home && menu && campaign && picker && buyStamina);
  }
  // Draws the next frames on a software renderer the size of a phone screen.
  void DrawOnPhoneScreen(int width, int height) {
    // The size goes in as an input event and is taken up by a later frame, so call this before
    // Load() to have the screens laid out for it from the start. Call it once per test: the
    // destructor frees a single surface and renderer.
    world.System<engine::Input>().Queue({engine::InputEventType::ScreenSize, static_cast<float>(width),
                                         static_cast<float>(height)});
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);  // as the game's window renderer draws
    content.AttachAtlas(world, renderer);
  }
  // Keeps the picture when SWARMBREAK_UI_SHOT names a folder.
  void KeepPicture(const char* name) const {
    // Needs DrawOnPhoneScreen first, since the surface is null until then. The result of the save
    // is ignored, so a folder that does not exist fails no test.
    if (const char* folder = std::getenv("SWARMBREAK_UI_SHOT"))
      IMG_SavePNG(surface, (std::string(folder) + "/" + name).c_str());
  }
  PlayerSaveData& profile() { return GameData::Instance()->playerData->saveData; }
  int64_t Stamina() { return profile().GetNumber(Currency::STAMINA); }
  // The profile takes changes, not totals, so the difference is added: from 30, SetStamina(25)
  // adds -5. Falling below the maximum this way also starts the refill.
  void SetStamina(int64_t amount) { profile().AddCurrency(Currency::STAMINA, amount - Stamina()); }
  // Null counts as not shown, so EXPECT_FALSE(Shown(x)) also holds for an object that was not
  // found. An object under a hidden parent is not shown either, even when its own activeSelf() is
  // true.
  static bool Shown(const engine::Component* c) { return c && c->entity().activeInHierarchy(); }
  static bool Shown(const engine::Entity* e) { return e && e->activeInHierarchy(); }
  const std::string& AlertText() { return AlertPanel::Instance()->txtNoticeContent->text; }
  bool AlertShown() { return AlertPanel::Instance()->goNotice->activeSelf(); }
  // The first letter is left out to match both Error and error. The search covers the lines
  // captured so far in the test, not just those of the last step.
  void NoErrorsLogged() {
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("rror"), std::string::npos) << line;
  }

  engine::LogCapture log;
  GameContent content;
  engine::Localization texts;
  engine::MemoryStore store;
  engine::ManualWallClock clock{1'750'000'000'000};
  UIManagerHome* home = nullptr;
  MenuPopup* menu = nullptr;
  CampaignPopupUI* campaign = nullptr;
  SelectChapterPopupUI* picker = nullptr;
  BuyStaminaPopup* buyStamina = nullptr;
  int battlesStarted = 0;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

TEST_F(HomeScreens, ANewPlayerLandsOnTheCampaignWithTheirPurse) {
  Load();
  NoErrorsLogged();
  EXPECT_EQ(home->curPopup, PopupType::CAMPAIGN);
  EXPECT_EQ(home->lastPopup, PopupType::HOME);
  EXPECT_TRUE(Shown(campaign));
  EXPECT_EQ(menu->tmpGold->text, "1M");
  EXPECT_EQ(menu->tmpGem->text, "10,000");
  EXPECT_EQ(menu->tmpStamina->text, "30/30");
  EXPECT_FALSE(Shown(menu->tmpStaminaTimer)) << "full stamina does not refill";
  EXPECT_EQ(menu->tmpLevel->text, "1");
  EXPECT_EQ(campaign->tmpChapter->text, "Chapter 1");
  EXPECT_EQ(campaign->tmpChapterTitle->text, "Whispering Meadow");
  EXPECT_EQ(campaign->imgChapter->sprite, "icon_chapter_1");
  EXPECT_EQ(campaign->tmpLongestSurvived->text, "Longest Survived :0M:0S");
  EXPECT_FALSE(Shown(campaign->tmpResults)) << "no run played yet";
}

TEST_F(HomeScreens, TheCampaignShowsTheResultsAndTheBestTime) {
  GameDynamicData::SelectChapterLevel = 2;
  GameDynamicData::MissionResults = {{1, true}, {2, false}};
  Load();
  // The panel was filled during Load, before this time was set. Going to HOME and back opens the
  // campaign again, which fills its labels from the profile.
  profile().SetBestTimeSurvive(2, 59);
  home->Open(PopupType::HOME, false);
  home->Open(PopupType::CAMPAIGN, false);
  EXPECT_EQ(campaign->tmpChapterTitle->text, "Scorched Dunes");
  EXPECT_EQ(campaign->tmpResults->text, "Completed Mission\nDEFEATED");
  EXPECT_EQ(campaign->tmpLongestSurvived->text, "Longest Survived :0M:59S");
  // 312 seconds are 5 whole minutes and 12 seconds; neither part is padded with zeros.
  EXPECT_EQ(CampaignPopupUI::SurvivalText(312), "Longest Survived :5M:12S");
}

TEST_F(HomeScreens, TheExperienceBarAndTheRefillCountDown) {
  profile().AccountLevel = 3;
  profile().AccountExp = 7;
  SetStamina(25);
  // A refill takes ten minutes and this one started when the stamina fell to 25, so 55 seconds
  // later 09:05 is left.
  clock.Advance(55s);
  Load();
  EXPECT_FLOAT_EQ(menu->imgExp->fillAmount, 0.5f);
  EXPECT_EQ(menu->tmpLevel->text, "3");
  EXPECT_EQ(menu->tmpStamina->text, "25/30");
  ASSERT_TRUE(Shown(menu->tmpStaminaTimer));
  EXPECT_EQ(menu->tmpStaminaTimer->text, "09:05");

  // One second more than the 09:05 left: the point arrives, and the next ten minutes run from the
  // moment it was due, not from when it was noticed, which leaves 09:59.
  clock.Advance(9min + 6s);
  // The clock does not move with the frames; a little over a second of frame time is run so that
  // the labels catch up with it.
  Advance(1.1);
  EXPECT_EQ(menu->tmpStamina->text, "26/30");
  EXPECT_EQ(menu->tmpStaminaTimer->text, "09:59");
}

TEST_F(HomeScreens, StartingARunTakesTheStaminaItCosts) {
  // One below the price of 5: the click must neither load the battle nor take anything.
  SetStamina(4);
  Load();
  campaign->btnStart->Click();
  Frames(3);
  EXPECT_EQ(battlesStarted, 0) << "4 stamina is not enough";
  EXPECT_EQ(Stamina(), 4);
  EXPECT_EQ(home->curPopup, PopupType::CAMPAIGN);

  SetStamina(10);
  // Cleared so that the CAMPAIGN expected below can come only from the start that follows.
  GameDynamicData::CurGameMode = GameMode::NONE;
  campaign->btnStart->Click();
  campaign->btnStart->Click();
  Frames(3);
  EXPECT_EQ(battlesStarted, 1);
  EXPECT_EQ(world.scenes().activeScene(), kGamePlayScene);
  EXPECT_EQ(Stamina(), 5) << "a second tap while the battle loads takes nothing";
  EXPECT_TRUE(profile().IsMineStamina()) << "the refill starts";
  EXPECT_EQ(GameDynamicData::CurGameMode, GameMode::CAMPAIGN);
}

TEST_F(HomeScreens, FiveStaminaStartsARunAndLeavesNone) {
  SetStamina(5);
  Load();
  campaign->btnStart->Click();
  Frames(3);
  EXPECT_EQ(battlesStarted, 1);
  EXPECT_EQ(Stamina(), 0);
}

TEST_F(HomeScreens, AChapterBeyondTheLastIsNotStarted) {
  Load();
  // The content ends at chapter 3. The call goes past the button, and the refusal has to come
  // before the payment, as the full 30 stamina shows.
  EXPECT_FALSE(GameSystem::Instance()->PlayCampaign(4));
  Frames(3);
  EXPECT_EQ(battlesStarted, 0);
  EXPECT_EQ(Stamina(), 30);
}

TEST_F(HomeScreens, ThePickerAfterTheFirstChapterOffersTwoAndSettlesOnTheFirst) {
  // Finishing chapter 1 raises the best level to 2, and the picker offers the chapters up to that
  // one.
  profile().FinishChapter(1);
  GameDynamicData::SelectChapterLevel = 1;
  Load();
  campaign->btnSelectChapter->Click();
  // The strip needs time to settle on the selected chapter before the title is filled; 0.2 seconds
  // would be too early.
  Advance(0.4);
  EXPECT_EQ(home->curPopup, PopupType::SELECT_CHAPTER);
  EXPECT_EQ(picker->scrollList->count(), 2);
  EXPECT_EQ(picker->tmpTitle->text, "Whispering Meadow");

  // Snapping selects at once, even without apply.
  picker->scrollList->JumpTo(1);
  // The strip counts from 0 and chapters from 1, so index 1 is chapter 2.
  EXPECT_EQ(GameDynamicData::SelectChapterLevel, 2);
  EXPECT_EQ(picker->tmpTitle->text, "Scorched Dunes");
  Advance(0.5);
  picker->btnApply->Click();
  Advance(0.5);
  EXPECT_EQ(home->curPopup, PopupType::CAMPAIGN);
  EXPECT_FALSE(Shown(picker));
  EXPECT_EQ(campaign->tmpChapterTitle->text, "Scorched Dunes");
}

TEST_F(HomeScreens, ThePickerAfterTheLastChapterSettlesOnIt) {
  // Finishing chapter 3 sets the best level to 4, one past the content, so the picker has to stop
  // at the 3 chapters that exist. Chapter 3 then sits at index 2.
  for (int chapter : {1, 2, 3}) profile().FinishChapter(chapter);
  ASSERT_EQ(profile().BestChapterLevel, 4);
  GameDynamicData::SelectChapterLevel = 3;
  Load();
  home->Open(PopupType::SELECT_CHAPTER, false);
  Advance(0.2);
  EXPECT_EQ(picker->tmpTitle->text, "") << "nothing shown before the strip settles";
  Advance(0.2);
  EXPECT_EQ(picker->scrollList->count(), 3);
  EXPECT_EQ(picker->scrollList->snappedIndex(), 2);
  EXPECT_EQ(GameDynamicData::SelectChapterLevel, 3);
  EXPECT_EQ(picker->tmpTitle->text, "Frozen Citadel");
}

TEST_F(HomeScreens, BuyingStaminaWithGemsGoesPastTheMaximum) {
  // 28 and the 15 bought make 43, past the 30 at which refilling stops; the price of 100 turns
  // 10,000 gems into 9,900.
  SetStamina(28);
  Load();
  menu->btnBuyStamina->Click();
  Advance(0.5);
  EXPECT_EQ(home->curPopup, PopupType::BUY_STAMINA);
  EXPECT_TRUE(Shown(campaign)) << "laid over the campaign";
  EXPECT_EQ(buyStamina->tmpEnergy->text, "x 15");
  buyStamina->btnBuy->Click();
  Advance(0.5);
  ASSERT_TRUE(AlertShown());
  EXPECT_EQ(AlertText(), "Are you sure Buy 15 Stamina");
  // The notice asks first, and the purse is checked after its accept button. By then the popup
  // must have closed as well, with the campaign current again.
  AlertPanel::Instance()->btnAccept->Click();
  Advance(0.5);
  EXPECT_EQ(Stamina(), 43);
  EXPECT_EQ(profile().GetNumber(Currency::GEM), 9900);
  EXPECT_FALSE(profile().IsMineStamina()) << "above the maximum nothing refills";
  EXPECT_EQ(menu->tmpStamina->text, "43/30");
  EXPECT_EQ(home->curPopup, PopupType::CAMPAIGN);
  EXPECT_FALSE(Shown(buyStamina));
}

TEST_F(HomeScreens, BuyingStaminaWithoutTheGemsChangesNothing) {
  profile().AddCurrency(Currency::GEM, 50 - profile().GetNumber(Currency::GEM));
  SetStamina(10);
  Load();
  home->Open(PopupType::BUY_STAMINA, true);
  Advance(0.5);
  buyStamina->BuyWithGems();
  Advance(0.5);
  EXPECT_EQ(AlertText(), "Not Enough Gem");
  EXPECT_EQ(Stamina(), 10);
  EXPECT_EQ(profile().GetNumber(Currency::GEM), 50);
}

TEST_F(HomeScreens, AWatchedVideoGivesFiveStamina) {
  SetStamina(10);
  Load();
  home->Open(PopupType::BUY_STAMINA, true);
  Advance(0.5);
  ASSERT_NE(buyStamina->rewardedAds, nullptr);
  // Calls the reward callback by hand, as at the end of a video. The id says which offer was
  // watched, and 6 has to differ from buyStamina->idRewards, or this first call would already pay
  // out.
  buyStamina->rewardedAds->collectRewards(6);
  EXPECT_EQ(Stamina(), 10) << "another screen's reward";
  EXPECT_EQ(home->curPopup, PopupType::BUY_STAMINA);
  buyStamina->rewardedAds->collectRewards(buyStamina->idRewards);
  EXPECT_EQ(Stamina(), 15);
  EXPECT_EQ(home->curPopup, PopupType::CAMPAIGN);
}

TEST_F(HomeScreens, ButtonsOfScreensStillToComeSayComingSoon) {
  Load();
  for (engine::Button* button : {menu->btnChallenges, menu->btnTalent}) {
    // The notice of the previous button would otherwise still be up and let the next button pass
    // without doing anything.
    AlertPanel::Instance()->goNotice->SetActive(false);
    button->Click();
    EXPECT_TRUE(AlertShown()) << button->entity().name();
    EXPECT_EQ(AlertText(), "Comming Soon");
    EXPECT_EQ(home->curPopup, PopupType::CAMPAIGN);
    EXPECT_TRUE(Shown(campaign));
  }
}

TEST_F(HomeScreens, ChestsAreClaimedInOrderFromTheCampaignPanel) {
  DrawOnPhoneScreen(1080, 1920);
  // A best time of 310 seconds in chapter 1 reaches the first two chests but not the third. The
  // second cannot be pressed until the first is claimed; the third shows neither a claim button
  // nor a completed mark.
  profile().SetBestTimeSurvive(1, 310);
  Load();
  Advance(1.1);
  EXPECT_TRUE(campaign->goChestBadge->activeSelf());
  campaign->btnChapterChest->Click();
  Advance(0.5);
  auto* panel = world.FindObjectOfType<ChapterChestPopup>();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(Shown(campaign->goMainPanel));
  EXPECT_FALSE(Shown(menu->goFooter)) << "the footer steps aside for the chests";
  ASSERT_EQ(panel->items.size(), 3u);
  EXPECT_TRUE(Shown(panel->items[0]->btnClaim));
  EXPECT_FALSE(panel->items[1]->btnClaim->interactable) << "the second waits for the first";
  EXPECT_FALSE(Shown(panel->items[2]->btnClaim));
  EXPECT_FALSE(Shown(panel->items[2]->goComplete));
  Frames(2);
  KeepPicture("chests.png");

  const int64_t gems = profile().GetNumber(Currency::GEM);
  panel->items[0]->btnClaim->Click();
  EXPECT_EQ(profile().GetNumber(Currency::GEM), gems + 30);
  EXPECT_TRUE(Shown(panel->items[0]->goComplete));
  EXPECT_TRUE(panel->items[1]->btnClaim->interactable);
  Frames(2);
  KeepPicture("chests_claimed.png");
  campaign->btnCloseChest->Click();
  Advance(0.1);
  EXPECT_TRUE(Shown(campaign->goMainPanel));
  EXPECT_TRUE(Shown(menu->goFooter));
}

TEST_F(HomeScreens, PatrolPaysTheTimeAwayOnceTheClockMovesOn) {
  DrawOnPhoneScreen(1080, 1920);
  Load();
  campaign->btnPatrol->Click();
  EXPECT_EQ(AlertText(), "Require Clear Level1");
  AlertPanel::Instance()->goNotice->SetActive(false);

  profile().BestChapterLevel = 2;
  // Starts the time away at the present clock, so the pay below covers just the five hours and one
  // minute added here, 301 minutes.
  profile().ResetPatrolTimming();
  clock.Advance(5h);
  campaign->btnPatrol->Click();
  Advance(1.1);
  ASSERT_EQ(home->curPopup, PopupType::PATROL);
  auto* patrol = world.FindObjectOfType<PatrolPopupUI>();
  ASSERT_NE(patrol, nullptr);
  EXPECT_TRUE(patrol->btnClaim->interactable);
  clock.Advance(1min);
  Advance(1.1);
  EXPECT_EQ(patrol->tmpTime->text, Extensions::MinToHoursString(301)) << "the rewards tick up";
  KeepPicture("patrol.png");

  const int64_t gold = profile().GetNumber(Currency::GOLD);
  patrol->btnClaim->Click();
  Advance(0.5);
  // The rate belongs to chapter 2, the best level set above, not to the selected chapter 1. At a
  // rate of 10, say, the claim would add 3,010 gold.
  const int goldPerMinute = GameData::Instance()->staticData->GetChapterLevel(2)->afkEarningGoldPerMin;
  EXPECT_EQ(profile().GetNumber(Currency::GOLD), gold + 301 * goldPerMinute) << "at the best chapter's rate";
  ASSERT_EQ(home->curPopup, PopupType::GROUP_ITEM_REWARD);
  Frames(2);
  KeepPicture("patrol_rewards.png");
  world.FindObjectOfType<GroupItemRewardPopup>()->btnClose->Click();
  Advance(0.5);
  EXPECT_EQ(home->curPopup, PopupType::CAMPAIGN);
  // The claim started the count again and the clock has not moved since, so the button has to be
  // locked on this visit.
  campaign->btnPatrol->Click();
  Advance(0.5);
  EXPECT_FALSE(patrol->btnClaim->interactable) << "ten minutes between claims";
}

TEST_F(HomeScreens, TheShopOpensFromTheFooterShopAndBuyButtons) {
  Load();
  for (engine::Button* button : {menu->btnShop, menu->btnBuyGem, menu->btnBuyGold}) {
    // Without going back, the second and third buttons would find the shop already open and pass
    // without opening it.
    home->Open(PopupType::CAMPAIGN, false);
    button->Click();
    EXPECT_EQ(home->curPopup, PopupType::SHOP) << button->entity().name();
    EXPECT_FALSE(AlertShown()) << button->entity().name();
  }
}

// ---- The shop -------------------------------------------------------------

// The shop with the desktop store, whose confirmation is the dialog a player
// answers; its ledger keeps a database of its own here.
class ShopScreens : public HomeScreens {
 protected:
  ShopScreens()
      : ledgerDisk(ledgerFolder.Path()),
        ledger(ledgerDisk),
        purchases({{"gem.package.1", "0.99"}, {"gem.package.2", "2.99"}, {"gem.package.3", "4.99"},
                   {"gem.package.4", "19.99"}, {"swarmbreak.package.starter", "1.99"}},
                  ledger, clock) {
    // The hook passes the answer callback on to the dialog, so a purchase waits there until a
    // button is pressed instead of settling by itself. The dialog opens in the test's world, where
    // DialogButton can find its buttons by name.
    purchases.SetConfirmationHook([this](const engine::Product& product, engine::ScriptedPurchaseService::Answer answer) {
      PurchaseDialog::Open(world, shop::ProductTitle(product.id), product.localizedPrice + "$", std::move(answer));
    });
    InAppPurchases::UsePurchases(&purchases);
  }
  // InAppPurchases was given a pointer to a member that is destroyed straight after this body.
  ~ShopScreens() override { InAppPurchases::UsePurchases(nullptr); }

  void OpenShop() {
    DrawOnPhoneScreen(1080, 1920);
    Load();
    world.CreateEntity("InAppPurchases")->AddComponent<InAppPurchases>();
    menu->btnShop->Click();
    Advance(0.6);
    shop = world.FindObjectOfType<ShopPopupUI>();
    ASSERT_NE(shop, nullptr);
  }
  // Returns the Row components of the direct children in child order, so an index matches the
  // place in the panel. Entities marked destroyed but not yet removed are skipped; if counted,
  // they could make six refreshed offers look like twelve.
  template <class Row>
  std::vector<Row*> Rows(engine::Entity* parent) {
    std::vector<Row*> rows;
    for (engine::Entity* child : parent->transform().children())
      if (Row* row = child->GetComponent<Row>(); row && !child->destroyed()) rows.push_back(row);
    return rows;
  }
  engine::Button* DialogButton(const char* name) {
    engine::Entity* found = world.FindByName(name);
    return found ? found->GetComponent<engine::Button>() : nullptr;
  }

  // The order of these four matters: the database lives in the folder, the ledger in the database,
  // and the purchase service uses the ledger. They are built downwards and destroyed upwards.
  engine::test::TempFolder ledgerFolder;
  engine::Database ledgerDisk;
  engine::PurchaseLedger ledger;
  engine::ScriptedPurchaseService purchases;
  ShopPopupUI* shop = nullptr;
};

TEST_F(ShopScreens, TenBoxesForGemsAreRevealedSkippedToTheGridAndFoundInTheBag) {
  OpenShop();
  KeepPicture("shop_boxes.png");
  const auto boxes = Rows<ItemShopGacha>(shop->tfGacha);
  ASSERT_EQ(boxes.size(), 2u);
  ItemShopGacha* premium = boxes[1];
  ASSERT_EQ(premium->itemData->gachaType, GachaType::PREMIUM);
  const int64_t gems = profile().GetNumber(Currency::GEM);
  const size_t bag = profile().ListAcquired.size();

  // btn2 opens ten boxes for currencyValue2. Payment and items are checked before another frame
  // runs, so the reveal only shows what the player already owns.
  premium->btn2->Click();
  EXPECT_EQ(profile().GetNumber(Currency::GEM), gems - premium->itemData->currencyValue2);
  EXPECT_EQ(profile().ListAcquired.size(), bag + 10) << "the items are in the bag before the reveal";
  Advance(1.5);
  ASSERT_EQ(home->curPopup, PopupType::OPEN_GACHA_EQUIPMENT);
  auto* reveal = world.FindObjectOfType<GachaItemResultUI>();
  ASSERT_NE(reveal, nullptr);
  ASSERT_EQ(reveal->flow().CardShown(), 0) << "the first card is out";
  KeepPicture("reveal.png");
  EXPECT_FALSE(Shown(reveal->btnClose));
  reveal->btnSkip->Click();
  Advance(2.0);
  EXPECT_EQ(reveal->flow().CellsShown(), 10);
  EXPECT_TRUE(Shown(reveal->btnClose));
  KeepPicture("grid.png");
  reveal->btnClose->Click();
  Advance(0.6);
  EXPECT_EQ(home->curPopup, PopupType::SHOP);

  // What the box can give, by rarity with the odds; the shop's rows are new.
  premium = Rows<ItemShopGacha>(shop->tfGacha).at(1);
  premium->btninfo->Click();
  Advance(0.3);
  auto* contents = world.FindObjectOfType<GachaInfoPopup>();
  ASSERT_NE(contents, nullptr);
  EXPECT_EQ(contents->tmpTitle->text, "PREMIUM");
  EXPECT_NE(contents->tmpOdds->text.find("Elite 15%"), std::string::npos) << contents->tmpOdds->text;
  EXPECT_FALSE(contents->rows.empty());
  KeepPicture("box_contents.png");
  contents->btnClose->Click();
  Advance(0.2);
  EXPECT_FALSE(Shown(contents));
}

TEST_F(ShopScreens, AGemPackBoughtThroughTheStoreDialogArrivesOnce) {
  OpenShop();
  shop->btnPremium->Click();
  Advance(0.3);
  KeepPicture("shop_gems.png");
  const auto packs = Rows<ItemGemPack>(shop->tfPremium);
  ASSERT_EQ(packs.size(), 4u);
  EXPECT_EQ(Rows<PackageShop>(shop->tfPremium).size(), 2u);
  EXPECT_EQ(packs[2]->tmpContent->text, std::string(ItemGemPack::CONTENT) + "4.99$");
  const int64_t gems = profile().GetNumber(Currency::GEM);

  packs[2]->btn->Click();
  Advance(0.2);
  packs[2]->btn->Click();  // behind the dialog: nothing more starts
  KeepPicture("purchase_dialog.png");
  ASSERT_NE(DialogButton("Purchase/BUY"), nullptr);
  EXPECT_EQ(profile().GetNumber(Currency::GEM), gems) << "nothing before the store says so";
  DialogButton("Purchase/BUY")->Click();
  Advance(0.2);
  EXPECT_EQ(profile().GetNumber(Currency::GEM), gems + 1000);
  EXPECT_EQ(DialogButton("Purchase/BUY"), nullptr) << "the dialog is gone";
  // Half a second more, to catch a late second payment from the click behind the dialog or from a
  // purchase handed over twice.
  Advance(0.5);
  EXPECT_EQ(profile().GetNumber(Currency::GEM), gems + 1000);

  // A cancelled one grants nothing.
  packs[0]->btn->Click();
  Advance(0.2);
  DialogButton("Purchase/CANCEL")->Click();
  Advance(0.2);
  EXPECT_EQ(profile().GetNumber(Currency::GEM), gems + 1000);
}

TEST_F(ShopScreens, TheExchangeTabAndTheBlackMarketsSixOffers) {
  OpenShop();
  shop->btnStandard->Click();
  Advance(0.3);
  KeepPicture("shop_exchange.png");
  shop->btnBlackMarket->Click();
  Advance(0.3);
  const auto offers = Rows<ItemShopUI>(shop->tfBlackMarket);
  ASSERT_EQ(offers.size(), 6u);
  KeepPicture("black_market.png");
  // An equipment offer, bought twice: the gems go twice, two items arrive.
  const int64_t gems = profile().GetNumber(Currency::GEM);
  const size_t bag = profile().ListAcquired.size();
  // Two clicks without a frame between them are two purchases here, unlike the gem pack behind its
  // dialog: both pay the price and add an item.
  offers[0]->btn->Click();
  offers[0]->btn->Click();
  EXPECT_EQ(profile().GetNumber(Currency::GEM), gems - 2 * offers[0]->shopItem->priceValue);
  EXPECT_EQ(profile().ListAcquired.size(), bag + 2);
  shop->btnRefreshBlackMarket->Click();
  // The old rows have to be gone, or at least marked destroyed, before the count. The pointers in
  // offers belong to those rows and are not used after this point.
  Advance(0.1);
  EXPECT_EQ(Rows<ItemShopUI>(shop->tfBlackMarket).size(), 6u) << "six fresh offers in place of the old";
  shop->btnCloseBlackMarket->Click();
  EXPECT_FALSE(Shown(shop->goBlackMarket));

  // A design offer of 15 pieces says so after the currency's name (on a
  // fresh row: the refresh replaced the old ones).
  auto design = std::make_unique<ShopCurrencyItem>();
  design->sellCurrency = Currency::DESIGN_BOOTS;
  design->sellValue = 15;
  design->priceCurrency = Currency::GOLD;
  ItemShopUI* row = Rows<ItemShopUI>(shop->tfBlackMarket).front();
  // The item is moved into the row, so design must not be used after this line.
  row->Init(std::move(design));
  EXPECT_EQ(row->tmpTitle->text, engine::Localization::Text("Currency/DESIGN_BOOTS") + " x15");
}

TEST_F(HomeScreens, ANonsenseProfileStillOpensHome) {
  // These values have to be in the store before the profile is first asked for, because that is
  // when it is read and mended.
  store.SetText(PrefsKey::PLAYER_CURRENCY, R"({"STAMINA": -40, "GEM": 5})");
  store.SetInt(PrefsKey::PLAYER_BEST_CHAPTER_LEVEL, -2);
  store.SetText(PrefsKey::PLAYER_TIME_MINE_STAMINA, std::to_string(clock.UtcSeconds() + 86'400 * 365));
  Load();
  EXPECT_EQ(profile().BestChapterLevel, 1);
  EXPECT_EQ(menu->tmpStamina->text, "0/30") << "an amount below nothing is mended to nothing";
  EXPECT_EQ(menu->tmpGem->text, "5");
  int reported = 0;
  // A bool adds 0 or 1, so this counts the lines that hold the word. Two are expected, although
  // the far-off refill time makes three odd values in the store.
  for (const std::string& line : log.Lines()) reported += line.find("mended") != std::string::npos;
  EXPECT_EQ(reported, 2);

  // A refill due a year from now is one refill away.
  SetStamina(20);
  // 365 days of 86,400 seconds ahead. The label must show ten minutes, the length of one refill,
  // rather than the whole year.
  profile().TimeFinishMineStamina = clock.UtcSeconds() + 86'400 * 365;
  Advance(1.1);
  EXPECT_EQ(menu->tmpStaminaTimer->text, "10:00");
  home->Open(PopupType::SELECT_CHAPTER, false);
  Advance(0.5);
  EXPECT_EQ(picker->scrollList->count(), 1);
}

TEST_F(HomeScreens, FitsAPortraitPhoneScreen) {
  DrawOnPhoneScreen(1080, 1920);
  GameDynamicData::MissionResults[1] = true;
  Load();
  profile().SetBestTimeSurvive(1, 900);
  Frames(2);
  KeepPicture("home.png");
  const engine::Canvas& canvas = *home->entity().GetComponent<engine::Canvas>();
  const engine::UiRect screen{0, 0, canvas.size().x, canvas.size().y};
  // The rectangles lie along the axes, so a graphic whose lowest and highest corners are inside
  // the canvas is inside as a whole. The screen is measured by the canvas's own size, to compare
  // like with like in canvasRect().
  for (const auto& item : world.System<engine::UiSystem>().drawList()) {
    // The drifting pattern and the dim overhang the screen, the other banners wait beside it.
    const std::string& name = item.graphic->entity().name();
    if (name == "Tile" || name == "Dim" || name == "Banner") continue;
    const engine::UiRect r = item.rect->canvasRect();
    EXPECT_TRUE(screen.Contains(r.min()) && screen.Contains(r.max())) << item.graphic->entity().name();
  }
  home->Open(PopupType::SELECT_CHAPTER, false);
  Advance(0.5);
  KeepPicture("picker.png");
  picker->btnApply->Click();
  Advance(0.5);
  home->Open(PopupType::BUY_STAMINA, true);
  Advance(0.5);
  KeepPicture("stamina.png");
}


// ---- The bag ---------------------------------------------------------------

constexpr const char* kKunai = "8b0ac0c5-5fd7-54a2-9c30-235eacd8ed21";
constexpr const char* kKatana = "ff500ab2-ef68-55e3-8df8-0858d79ff5e4";
constexpr const char* kLeatherGloves = "ced508c1-ac67-51a4-b44d-9fb9f1dbead2";

class BagScreens : public HomeScreens {
 protected:
  void OpenBag() {
    Load();
    OpenLoadedBag();
  }
  // A player who has found an Uncommon katana and Rare gloves since the start.
  void OpenBagWithFinds() {
    // The finds go into the profile between loading and opening, so the bag's list is built with
    // them in it.
    Load();
    profile().AddEquipmentToBag(kKatana, Rarity::Uncommon, 1);
    profile().AddEquipmentToBag(kLeatherGloves, Rarity::Rare, 1);
    OpenLoadedBag();
  }
  void OpenLoadedBag() {
    menu->btnBag->Click();
    Advance(0.5);
    bag = world.FindObjectOfType<UserBagPopupUI>();
    info = world.FindObjectOfType<EquipmentInformationPopupUI>(true);
    itemInfo = world.FindObjectOfType<ItemInformationPopupUI>(true);
    ASSERT_TRUE(bag && info && itemInfo);
  }
  SlotGearUI* Slot(ItemType type) {
    for (SlotGearUI* slot : bag->gearPanel->slots)
      if (slot->type == type) return slot;
    return nullptr;
  }
  // The bag's cell showing the item, scrolled into view at the top.
  ItemInventory* CellOf(const std::string& recordId) {
    // Goes only through the cells the list has at the moment, so an item without one gives null.
    // Filler cells have no userItem and are passed over; of several items with the same id the
    // first cell wins.
    for (const auto& cell : bag->inventory->scrollList->cells())
      if (auto* item = cell.entity->GetComponent<ItemInventory>(); item->userItem && item->userItem->itemId == recordId)
        return item;
    return nullptr;
  }
  // The total is kept in tempData and renewed when the equipment stats are calculated; writing
  // enchantLevel directly does not change it until then.
  int Attack() { return GameData::Instance()->playerData->tempData->PlayerTotalStat().atk; }
  void ShowWorn(const std::shared_ptr<UserEquipment>& item) {
    // The popup takes its item from these two statics, so they are set before it is opened. With
    // SelectedGearCanEquip false it treats the item as worn.
    GameDynamicData::SelectedEquipment = item;
    GameDynamicData::SelectedGearCanEquip = false;
    home->Open(PopupType::EQUIP_INFOR, true);
    Advance(0.5);
  }

  UserBagPopupUI* bag = nullptr;
  EquipmentInformationPopupUI* info = nullptr;
  ItemInformationPopupUI* itemInfo = nullptr;
};

TEST_F(BagScreens, ANewPlayerWearsTheKunaiAndCarriesTheStartingSet) {
  OpenBag();
  NoErrorsLogged();
  EXPECT_EQ(home->curPopup, PopupType::BAG);
  ASSERT_EQ(bag->gearPanel->slots.size(), 6u);
  ASSERT_TRUE(Slot(ItemType::WEAPON) && !Slot(ItemType::WEAPON)->isEmpty);
  EXPECT_EQ(Slot(ItemType::WEAPON)->userEquipment->itemId, kKunai);
  EXPECT_TRUE(Slot(ItemType::BELT)->isEmpty);
  EXPECT_EQ(bag->gearPanel->tmpAttack->text, std::to_string(Attack()));
  EXPECT_GT(Attack(), 3) << "the kunai adds its attack";
  EXPECT_EQ(bag->inventory->data.size(), 3u + 4u) << "three items, three design stacks and the tickets";
  EXPECT_FALSE(bag->inventory->goNotiEmpty->activeSelf());
  // Seven entries are filled up with empty cells to two rows of five.
  EXPECT_EQ(bag->inventory->scrollList->count(), 10) << "two whole rows";
}

TEST_F(BagScreens, EquippingAndEnchantingShowOnTheGearPanelAndLastAcrossARestart) {
  OpenBagWithFinds();
  ItemInventory* katana = CellOf(kKatana);
  ASSERT_TRUE(katana);
  katana->btnItem->Click();
  Advance(0.5);
  EXPECT_EQ(home->curPopup, PopupType::EQUIP_INFOR);
  EXPECT_TRUE(Shown(info->btnEquip));
  EXPECT_FALSE(Shown(info->btnUnEquip));
  // Read while the kunai is still worn. The preview gives the total attack after the change, not
  // the gain, so it can be compared with Attack() once the katana is on.
  const int before = Attack();
  const int promised = GameSystem::Instance()->equipmentSystem->PreviewEquip(*katana->userEquipment).atk;
  EXPECT_NE(info->tmpEquipPreview->text.find(std::to_string(before) + " → " + std::to_string(promised)), std::string::npos)
      << info->tmpEquipPreview->text;
  info->btnEquip->Click();
  Advance(0.5);
  EXPECT_EQ(home->curPopup, PopupType::BAG);
  EXPECT_EQ(Slot(ItemType::WEAPON)->userEquipment->itemId, kKatana);
  EXPECT_GT(Attack(), before);
  EXPECT_EQ(Attack(), promised) << "wearing it gives what the popup promised";
  EXPECT_EQ(bag->gearPanel->tmpAttack->text, std::to_string(Attack()));

  Slot(ItemType::WEAPON)->btnSlot->Click();
  Advance(0.5);
  EXPECT_TRUE(Shown(info->btnUnEquip)) << "a worn item offers to take it off";
  // Kept before the click, because enchanting moves this label on to the level after. The katana
  // goes from level 1 to 2 and, being Uncommon, can reach 20.
  const std::string next = info->tmpStatNext->text;
  const int equipped = Attack();
  info->btnLevelUp->Click();
  Frames(1);
  EXPECT_EQ(info->tmpLevel->text, "Level: 2/20");
  EXPECT_EQ(info->tmpStat->text, next) << "the enchant gives what the popup promised";
  EXPECT_GT(Attack(), equipped);
  EXPECT_EQ(bag->gearPanel->tmpAttack->text, std::to_string(Attack())) << "the panel follows while the popup is up";

  const int enchanted = Attack();
  // Drops the profile held in memory while the store stays, as a restart would, so the katana and
  // its level must come back from what was saved. home, bag and info were found in the old scene;
  // from here on the test reads only GameData.
  GameData::Reset();
  GameSystem::Reset();
  world.scenes().LoadScene(kHomeScene);
  Frames(2);
  PlayerSaveData& restarted = GameData::Instance()->playerData->saveData;
  ASSERT_NE(restarted.GetEquipInSlot(ItemType::WEAPON), nullptr);
  EXPECT_EQ(restarted.GetEquipInSlot(ItemType::WEAPON)->itemId, kKatana);
  EXPECT_EQ(restarted.GetEquipInSlot(ItemType::WEAPON)->enchantLevel, 2);
  EXPECT_EQ(Attack(), enchanted);
}

TEST_F(BagScreens, AnItemAtItsTiersHighestLevelHidesTheEnchantCostsAndButtons) {
  OpenBag();
  auto kunai = profile().GetEquipInSlot(ItemType::WEAPON);
  kunai->enchantLevel = 10;  // Common tops out at 10
  // Fills the popup without opening it. Shown() would be false for anything inside a closed popup,
  // so the checks below use activeSelf(), which tells whether the part itself was switched off.
  info->Init(kunai, false);
  EXPECT_EQ(info->tmpLevel->text, "Level: 10/10");
  for (engine::Component* hidden : {static_cast<engine::Component*>(info->btnLevelUp), static_cast<engine::Component*>(info->btnLevelUpMax)})
    EXPECT_FALSE(hidden->entity().activeSelf());
  EXPECT_FALSE(info->goGold->activeSelf());
  EXPECT_FALSE(info->goDesign->activeSelf());
}

TEST_F(BagScreens, EnchantingWithoutTheMaterialTellsThePlayerAndChangesNothing) {
  OpenBag();
  auto kunai = profile().GetEquipInSlot(ItemType::WEAPON);
  profile().AddCurrency(Currency::DESIGN_WEAPON, -profile().GetNumber(Currency::DESIGN_WEAPON));
  ShowWorn(kunai);
  info->btnLevelUpMax->Click();
  EXPECT_TRUE(AlertShown());
  EXPECT_EQ(AlertText(), "Not Enough Source Require :");
  EXPECT_EQ(kunai->enchantLevel, 1);
}

TEST_F(BagScreens, RecyclingAWornItemRefundsItsLevelsAndTheAttackDropsAtOnce) {
  OpenBag();
  auto kunai = profile().GetEquipInSlot(ItemType::WEAPON);
  // Set directly on the worn item, which renews neither the totals nor the panel; the next two
  // calls do that, so levelled is the attack at level 5.
  kunai->enchantLevel = 5;
  GameSystem::Instance()->equipmentSystem->CalculateEquipmentStats();
  bag->gearPanel->UpdateStatUI();
  const int levelled = Attack();
  const int64_t gold = profile().GetNumber(Currency::GOLD);
  const int64_t design = profile().GetNumber(Currency::DESIGN_WEAPON);
  ShowWorn(kunai);
  info->btnRecycle->Click();
  EXPECT_EQ(kunai->enchantLevel, 1);
  // The refund covers the four steps from level 1 to 5, 14,000 gold and 6 weapon designs together.
  EXPECT_EQ(profile().GetNumber(Currency::GOLD), gold + 14000);
  EXPECT_EQ(profile().GetNumber(Currency::DESIGN_WEAPON), design + 6);
  EXPECT_LT(Attack(), levelled);
  EXPECT_EQ(bag->gearPanel->tmpAttack->text, std::to_string(Attack()));
  EXPECT_TRUE(Shown(info->btnEquip)) << "after a recycle the popup offers equip";
}

TEST_F(BagScreens, ABagOfTicketsAloneShowsTheirCountAndAnEmptyBagSaysSo) {
  OpenBag();
  // The worn kunai is not in ListAcquired, so it stays on and only the bag itself is emptied.
  profile().ListAcquired.clear();
  for (Currency currency : GameStaticData::CurrencyInBag)
    profile().AddCurrency(currency, -profile().GetNumber(currency));
  // The list is built when the bag opens, so the bag is closed and opened again to show the
  // change. Further down Init() rebuilds the list in place.
  home->Back();
  Advance(0.5);
  menu->btnBag->Click();
  Advance(0.5);
  EXPECT_TRUE(bag->inventory->data.empty());
  EXPECT_TRUE(bag->inventory->goNotiEmpty->activeSelf());

  profile().AddCurrency(Currency::TICKET_GACHA_PREMIUM, 3);
  bag->inventory->Init();
  Frames(1);
  ASSERT_EQ(bag->inventory->data.size(), 1u);
  EXPECT_FALSE(bag->inventory->goNotiEmpty->activeSelf());
  ItemInventory* cell = bag->inventory->scrollList->cells().at(0).entity->GetComponent<ItemInventory>();
  EXPECT_EQ(cell->tmpCount->text, "x 3");
  EXPECT_FALSE(cell->tmpEnchantLevel->entity().activeSelf());
  cell->btnItem->Click();
  Advance(0.5);
  EXPECT_EQ(home->curPopup, PopupType::ITEM_INFOR);
  EXPECT_EQ(itemInfo->tmpCount->text, "x 3");
  itemInfo->btnClose->Click();
  Advance(0.5);
  EXPECT_EQ(home->curPopup, PopupType::BAG);
}

TEST_F(BagScreens, SortingByTypeKeepsTheLevelOrderAndByRarityPutsTheRarestFirst) {
  OpenBagWithFinds();
  GameData& data = *GameData::Instance();
  // Turns a sorted list into strings of id, rarity and count, so that two orders can be compared
  // whole and a difference is readable in the failure.
  auto ids = [&](SortInventoryType sort) {
    std::vector<std::string> shown;
    for (const auto& item : InventoryUI_v2::BuildData(sort, profile(), *data.staticData))
      shown.push_back(item->itemId + "/" + std::to_string(static_cast<int>(item->rarity)) + "/" + std::to_string(item->count));
    return shown;
  };
  EXPECT_EQ(ids(SortInventoryType::TYPE_EQUIPMENT), ids(SortInventoryType::ENCHANT_LEVEL));
  const auto byRarity = InventoryUI_v2::BuildData(SortInventoryType::RARITY, profile(), *data.staticData);
  EXPECT_EQ(byRarity.front()->rarity, Rarity::Rare);
  EXPECT_EQ(InventoryUI_v2::BuildData(SortInventoryType::ENCHANT_LEVEL, profile(), *data.staticData).front()->itemId,
            "393b06b9-619f-5c78-94ec-23e513f6666e") << "the level-2 sandals lead";
  // The button steps from enchant level to type, to rarity and back to enchant level, so three
  // clicks end where they began.
  bag->inventory->OnClickSort();
  EXPECT_EQ(bag->inventory->sortType, SortInventoryType::TYPE_EQUIPMENT);
  bag->inventory->OnClickSort();
  bag->inventory->OnClickSort();
  EXPECT_EQ(bag->inventory->sortType, SortInventoryType::ENCHANT_LEVEL) << "from rarity back to level";
}

TEST_F(BagScreens, TheBagAndItsPopupsFitAPortraitPhoneScreen) {
  DrawOnPhoneScreen(1080, 1920);
  OpenBagWithFinds();
  Frames(2);
  KeepPicture("bag.png");
  CellOf(kKatana)->btnItem->Click();
  Advance(0.5);
  KeepPicture("equipment.png");
  home->Back();
  Advance(0.5);
  // Looks for the first cell with an item but no equipment, such as a stack of designs or tickets.
  // The loop ends right after the click, so one popup is opened and the cells are not walked any
  // further.
  for (const auto& cell : bag->inventory->scrollList->cells())
    if (auto* item = cell.entity->GetComponent<ItemInventory>(); item->userItem && !item->userEquipment) {
      item->btnItem->Click();
      break;
    }
  Advance(0.5);
  EXPECT_EQ(home->curPopup, PopupType::ITEM_INFOR);
  KeepPicture("material.png");
}

TEST_F(HomeScreens, TheDailyRewardsOpenAfterTheTutorialAndHideTheirOffersForADayAfterASale) {
  // Both services share the test's store and clock. The pool is set and the component added before
  // the home scene loads, and the component has to outlast that change, as Instance is read
  // further down.
  DailyOffersSystem::UseServices(&store, &clock, nullptr);
  DailyOffersSystem::UsePool(
      ReadOfferPool(content.root() / "GameData" / "Shop" / "Daily" / "pool.json"));
  DailyRewardUI::UseServices(&store, &clock);
  world.CreateEntity("DailyOffersSystem")->AddComponent<DailyOffersSystem>();
  // Coarse frames: every one of them is drawn in software.
  constexpr double kCoarseFrame = 0.1;
  DrawOnPhoneScreen(1080, 1920);
  Load();
  Advance(1.1, kCoarseFrame);
  EXPECT_FALSE(Shown(campaign->btnDailyReward)) << "before the first tutorial";

  // Written straight into the store while the campaign is open; the button has to appear within
  // about a second, without the screen being opened again.
  store.SetInt("tutprogress", 1);
  Advance(1.1, kCoarseFrame);
  ASSERT_TRUE(Shown(campaign->btnDailyReward));
  EXPECT_TRUE(Shown(campaign->goDailyBadge));
  campaign->btnDailyReward->Click();
  Advance(1, kCoarseFrame);
  auto* daily = world.FindObjectOfType<DailyRewardUI>();
  ASSERT_TRUE(Shown(daily));
  ASSERT_EQ(daily->rewardItems.size(), 6u);
  EXPECT_EQ(daily->countdownText->text, "Reward Available!");
  auto* first = daily->rewardItems[0]->GetComponent<DailyRewardItem>();
  ASSERT_TRUE(first && first->btnBuy && first->txtPrice);
  // A copy, so its currency and price still hold whatever the sale does to the list of offers.
  const OfferItem offer = DailyOffersSystem::Instance->dailyOffers[0];
  EXPECT_EQ(first->txtPrice->text, DailyRewardItem::PriceText(offer));
  Frames(2);
  KeepPicture("daily.png");

  const int64_t purse = profile().GetNumber(offer.priceCurrency);
  // Leaves one less than the price: with 1,000 in the purse and a price of 300 this adds -701,
  // which makes 299. After the refusal the purse is put back the same way.
  profile().AddCurrency(offer.priceCurrency, offer.priceValue - 1 - purse);
  first->btnBuy->Click();
  EXPECT_TRUE(AlertShown());
  EXPECT_EQ(AlertText(), "Not Enough Source Require : " + DailyRewardItem::PriceText(offer));
  EXPECT_TRUE(Shown(daily->rewardPanel));
  profile().AddCurrency(offer.priceCurrency, purse - profile().GetNumber(offer.priceCurrency));
  first->btnBuy->Click();
  Advance(2.5, kCoarseFrame);
  // Three seconds into the day 23 hours, 59 minutes and 57 seconds remain, shown as H23:M59.
  clock.Advance(3s);
  Advance(1.1, kCoarseFrame);
  EXPECT_EQ(profile().GetNumber(offer.priceCurrency), purse - offer.priceValue);
  EXPECT_FALSE(Shown(daily->rewardPanel));
  EXPECT_EQ(daily->countdownText->text, "H23:M59");
  EXPECT_EQ(daily->rewardItems.size(), 6u);
  Frames(2);
  KeepPicture("daily_claimed.png");
  daily->btnClose->Click();
  Advance(1.1, kCoarseFrame);
  EXPECT_FALSE(Shown(campaign->goDailyBadge));
  NoErrorsLogged();
}

// ---- Merge -----------------------------------------------------------------

class MergeScreens : public BagScreens {
 protected:
  // From the bag, which must be open.
  void OpenMerge() {
    bag->inventory->btnMerge->Click();
    Advance(0.5);
    merge = world.FindObjectOfType<MergePopupUI>();
    ASSERT_TRUE(merge);
  }
  // The list's cell showing this very item.
  ItemMergeUI* CellOf(const std::shared_ptr<UserEquipment>& item) {
    // Compares pointers, not ids: copies of the kunai share one itemId and could not be told apart
    // by it. An item without a cell gives null, as in the bag's CellOf, which this one hides.
    for (const auto& cell : merge->inventoryPanelUI->scrollList->cells())
      if (auto* shown = cell.entity->GetComponent<ItemMergeUI>(); shown->userEquipment == item) return shown;
    return nullptr;
  }
  void Tap(const std::shared_ptr<UserEquipment>& item) {
    ItemMergeUI* cell = CellOf(item);
    ASSERT_TRUE(cell) << item->itemId;
    cell->btnItem->Click();
    Frames(1);
  }
  // Whatever is in the weapon slot now. It is asked anew on each call, so after a merge it gives
  // the merged weapon even if that is a new object.
  std::shared_ptr<UserEquipment> Kunai() { return profile().GetEquipInSlot(ItemType::WEAPON); }

  MergePopupUI* merge = nullptr;
};

TEST_F(MergeScreens, TheWornKunaiAndTwoCopiesMergeByHandAndItStaysWorn) {
  DrawOnPhoneScreen(1080, 1920);
  OpenBag();
  // With the worn one, these copies make up the three Common kunai that a merge takes. Only this
  // copy has levels to refund.
  auto copy1 = profile().AddEquipmentToBag(kKunai, Rarity::Common, 4);
  auto copy2 = profile().AddEquipmentToBag(kKunai, Rarity::Common, 1);
  // Simply the first item in the bag, which has to be something other than a kunai for the checks
  // on unfit items.
  auto katana = profile().ListAcquired.front();
  OpenMerge();
  NoErrorsLogged();
  EXPECT_EQ(home->curPopup, PopupType::MERGE) << "the bag's merge button opens the merge screen";
  EXPECT_EQ(merge->inventoryPanelUI->data.front(), Kunai()) << "what is worn comes first";
  ASSERT_TRUE(CellOf(Kunai()));
  EXPECT_TRUE(Shown(CellOf(Kunai())->goEquipped));
  EXPECT_TRUE(Shown(CellOf(copy1)->goAlert)) << "three kunai make a group";
  EXPECT_FALSE(Shown(CellOf(katana)->goAlert));
  EXPECT_FALSE(Shown(merge->slotMachineMergeSub));

  Tap(Kunai());
  EXPECT_EQ(merge->slotMachineMergeMain->userEquipment, Kunai());
  EXPECT_TRUE(Shown(merge->slotMachineMergeSub) && Shown(merge->slotMachineMergeSub2));
  ASSERT_TRUE(merge->slotTargetEquipment->userEquipment);
  EXPECT_EQ(merge->slotTargetEquipment->userEquipment->rarity, Rarity::Uncommon) << "the result shows at once";
  EXPECT_TRUE(Shown(CellOf(copy1)->goFits)) << "the copies light up";
  EXPECT_TRUE(Shown(CellOf(katana)->goUnfit)) << "another item cannot join";
  EXPECT_FALSE(Shown(merge->btnMerge));
  // A tap on an unfit item must leave the slot empty. copy1 is then tapped twice, and listSelected
  // holds two entries: the worn kunai as the main item and copy1 once.
  Tap(katana);
  EXPECT_FALSE(merge->slotMachineMergeSub->availableItem);
  Tap(copy1);
  Tap(copy1);
  EXPECT_EQ(merge->listSelected.size(), 2u) << "an item goes in once";
  EXPECT_FALSE(Shown(merge->btnMerge));
  Tap(copy2);
  EXPECT_TRUE(Shown(merge->btnMerge));
  KeepPicture("merge_filled.png");

  merge->slotMachineMergeSub->btnSlot->Click();
  EXPECT_FALSE(Shown(merge->btnMerge)) << "taking a copy out hides the merge button";
  Tap(copy1);
  const int before = Attack();
  const int64_t gold = profile().GetNumber(Currency::GOLD);
  merge->btnMerge->Click();
  Frames(1);

  EXPECT_EQ(Kunai()->rarity, Rarity::Uncommon);
  EXPECT_EQ(Kunai()->enchantLevel, 1);
  EXPECT_GT(Attack(), before) << "the stats follow the worn kunai";
  // The levels of copy1 are paid back in gold; the other two kunai are at level 1 and add nothing.
  EXPECT_EQ(profile().GetNumber(Currency::GOLD), gold + ItemHelper::DownAllLevelEnchant(4).gold);
  EXPECT_EQ(std::count_if(profile().ListAcquired.begin(), profile().ListAcquired.end(),
                          [](const auto& item) { return item->itemId == kKunai; }), 0);
  MergeSuccessPopupUI* success = merge->mergeSuccessPopupUI;
  EXPECT_TRUE(success->IsShown());
  EXPECT_FALSE(merge->slotMachineMergeMain->availableItem) << "the machine is empty again";
  // The popup fills in over time: at first the new stat is a placeholder and the close button is
  // hidden, so both are checked again after 1.3 seconds. The highest level goes from 10 for Common
  // to 20 for Uncommon.
  EXPECT_EQ(success->tmpNewStat->text, "---");
  EXPECT_FALSE(Shown(success->btnClose));
  Advance(1.3);
  EXPECT_EQ(success->tmpOldMaxLevel->text, "10");
  EXPECT_EQ(success->tmpNewMaxLevel->text, "20");
  EXPECT_NE(success->tmpNewStat->text, "---");
  EXPECT_TRUE(Shown(success->btnClose));
  KeepPicture("merge_success.png");
  success->btnClose->Click();
  EXPECT_FALSE(success->IsShown());

  // As after a restart, only the store survives, so the rarity has to come from what was saved.
  GameData::Reset();
  GameSystem::Reset();
  world.scenes().LoadScene(kHomeScene);
  Frames(2);
  EXPECT_EQ(GameData::Instance()->playerData->saveData.GetEquipInSlot(ItemType::WEAPON)->rarity, Rarity::Uncommon)
      << "the merge was saved";
}

TEST_F(MergeScreens, AutoMergeShowsTheNewItemsOneByOneAndNothingToMergeSaysSo) {
  DrawOnPhoneScreen(1080, 1920);
  OpenBag();
  const std::string gloves = "6e367473-df61-5749-80b0-cacf1008da31";
  // The starting set already holds one such item, so there are four: three become one of a higher
  // rarity and one Common is left over.
  for (int i = 0; i < 3; ++i) profile().AddEquipmentToBag(gloves, Rarity::Common, 1);
  OpenMerge();
  KeepPicture("merge_empty.png");
  merge->btnAutoMerge->Click();
  Frames(1);
  int left = 0, made = 0;
  for (const auto& item : profile().ListAcquired)
    if (item->itemId == gloves) (item->rarity == Rarity::Common ? left : made) += 1;
  EXPECT_EQ(left, 1);
  EXPECT_EQ(made, 1);
  MergeSuccessPopupUI* success = merge->mergeSuccessPopupUI;
  EXPECT_TRUE(success->IsShown());
  EXPECT_FALSE(Shown(success->btnClose2));
  Advance(0.5);
  EXPECT_TRUE(Shown(success->btnClose2));
  EXPECT_EQ(success->tfResults->entity().transform().childCount(), 1);
  EXPECT_EQ(success->tfResults->entity().GetComponent<engine::GridLayoutGroup>()->cellSize.x, 170)
      << "one row of results keeps its cells whole";
  KeepPicture("merge_auto.png");
  success->btnClose2->Click();

  // A single Common pair is too few for another merge, so the success popup stays shut and the
  // hint tells the player why.
  merge->btnAutoMerge->Click();
  Frames(1);
  EXPECT_FALSE(success->IsShown()) << "nothing left to merge";
  EXPECT_EQ(merge->tmpHint->text, engine::Localization::Text(MergePopupUI::STR_HINT_NOTHING));
  merge->btnBack->Click();
  Advance(0.5);
  EXPECT_EQ(home->curPopup, PopupType::BAG);
}

TEST_F(MergeScreens, TheMergeScreenFitsAPortraitPhoneScreen) {
  DrawOnPhoneScreen(1080, 1920);
  OpenBag();
  OpenMerge();
  // The draw list comes from frames already run, so the merge screen gets two more before its
  // graphics are measured.
  Frames(2);
  const engine::Canvas& canvas = *home->entity().GetComponent<engine::Canvas>();
  const engine::UiRect screen{0, 0, canvas.size().x, canvas.size().y};
  for (const auto& item : world.System<engine::UiSystem>().drawList()) {
    const std::string& name = item.graphic->entity().name();
    if (name == "Tile" || name == "Dim" || name == "Banner") continue;
    const engine::UiRect r = item.rect->canvasRect();
    EXPECT_TRUE(screen.Contains(r.min()) && screen.Contains(r.max())) << name;
  }
}

}  // namespace
}  // namespace swarmbreak
