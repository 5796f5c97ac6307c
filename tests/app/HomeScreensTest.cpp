#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "app/GameContent.h"
#include "app/GamePlay.h"
#include "app/Home.h"
#include "common/GameConfigData.h"
#include "engine/i18n/Localization.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "home/BuyStaminaPopup.h"
#include "home/CampaignPopupUI.h"
#include "home/MenuPopup.h"
#include "home/SelectChapterPopupUI.h"
#include "home/UIManagerHome.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"
#include "progression/GameSystem.h"
#include "progression/PrefsKey.h"
#include "store/RewardedAdService.h"
#include "shell/AlertPanel.h"
#include "shell/SaveGame.h"
#include "shell/TickTimer.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

using namespace std::chrono_literals;

// The home scene from the shipped templates and content, on a new player's
// profile in memory and a clock that moves when told; starting a battle
// only counts.
class HomeScreens : public engine::testing::TestWorld {
 protected:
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
  ~HomeScreens() override {
    if (renderer) {
      world.System<engine::UiRenderer>().SetRenderer(nullptr, {});
      SDL_DestroyRenderer(renderer);
      SDL_FreeSurface(surface);
    }
    GameDynamicData::MissionResults.clear();
    GameDynamicData::SelectChapterLevel = 1;
    engine::Localization::UseCurrent(nullptr);
    GameData::UseSources({});
  }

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
    world.System<engine::Input>().Queue({engine::InputEventType::ScreenSize, static_cast<float>(width),
                                         static_cast<float>(height)});
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    content.AttachAtlas(world, renderer);
  }
  // Keeps the picture when SWARMBREAK_UI_SHOT names a folder.
  void KeepPicture(const char* name) const {
    if (const char* folder = std::getenv("SWARMBREAK_UI_SHOT"))
      IMG_SavePNG(surface, (std::string(folder) + "/" + name).c_str());
  }
  PlayerSaveData& profile() { return GameData::Instance()->playerData->saveData; }
  int64_t Stamina() { return profile().GetNumber(Currency::STAMINA); }
  void SetStamina(int64_t amount) { profile().AddCurrency(Currency::STAMINA, amount - Stamina()); }
  static bool Shown(const engine::Component* c) { return c && c->entity().activeInHierarchy(); }
  const std::string& AlertText() { return AlertPanel::Instance()->txtNoticeContent->text; }
  bool AlertShown() { return AlertPanel::Instance()->goNotice->activeSelf(); }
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
  profile().SetBestTimeSurvive(2, 59);
  home->Open(PopupType::HOME, false);
  home->Open(PopupType::CAMPAIGN, false);
  EXPECT_EQ(campaign->tmpChapterTitle->text, "Scorched Dunes");
  EXPECT_EQ(campaign->tmpResults->text, "Completed Mission\nDEFEATED");
  EXPECT_EQ(campaign->tmpLongestSurvived->text, "Longest Survived :0M:59S");
  EXPECT_EQ(CampaignPopupUI::SurvivalText(312), "Longest Survived :5M:12S");
}

TEST_F(HomeScreens, TheExperienceBarAndTheRefillCountDown) {
  profile().AccountLevel = 3;
  profile().AccountExp = 7;
  SetStamina(25);
  clock.Advance(55s);
  Load();
  EXPECT_FLOAT_EQ(menu->imgExp->fillAmount, 0.5f);
  EXPECT_EQ(menu->tmpLevel->text, "3");
  EXPECT_EQ(menu->tmpStamina->text, "25/30");
  ASSERT_TRUE(Shown(menu->tmpStaminaTimer));
  EXPECT_EQ(menu->tmpStaminaTimer->text, "09:05");

  clock.Advance(9min + 6s);
  Advance(1.1);
  EXPECT_EQ(menu->tmpStamina->text, "26/30");
  EXPECT_EQ(menu->tmpStaminaTimer->text, "09:59");
}

TEST_F(HomeScreens, StartingARunTakesTheStaminaItCosts) {
  SetStamina(4);
  Load();
  campaign->btnStart->Click();
  Frames(3);
  EXPECT_EQ(battlesStarted, 0) << "4 stamina is not enough";
  EXPECT_EQ(Stamina(), 4);
  EXPECT_EQ(home->curPopup, PopupType::CAMPAIGN);

  SetStamina(10);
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
  EXPECT_FALSE(GameSystem::Instance()->PlayCampaign(4));
  Frames(3);
  EXPECT_EQ(battlesStarted, 0);
  EXPECT_EQ(Stamina(), 30);
}

TEST_F(HomeScreens, ThePickerAfterTheFirstChapterOffersTwoAndSettlesOnTheFirst) {
  profile().FinishChapter(1);
  GameDynamicData::SelectChapterLevel = 1;
  Load();
  campaign->btnSelectChapter->Click();
  Advance(0.4);
  EXPECT_EQ(home->curPopup, PopupType::SELECT_CHAPTER);
  EXPECT_EQ(picker->scrollList->count(), 2);
  EXPECT_EQ(picker->tmpTitle->text, "Whispering Meadow");

  // Snapping selects at once, even without apply.
  picker->scrollList->JumpTo(1);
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
  buyStamina->rewardedAds->collectRewards(6);
  EXPECT_EQ(Stamina(), 10) << "another screen's reward";
  EXPECT_EQ(home->curPopup, PopupType::BUY_STAMINA);
  buyStamina->rewardedAds->collectRewards(buyStamina->idRewards);
  EXPECT_EQ(Stamina(), 15);
  EXPECT_EQ(home->curPopup, PopupType::CAMPAIGN);
}

TEST_F(HomeScreens, ButtonsOfScreensStillToComeSayComingSoon) {
  Load();
  for (engine::Button* button :
       {menu->btnBag, menu->btnChallenges, menu->btnTalent, campaign->btnPatrol, campaign->btnChapterChest}) {
    AlertPanel::Instance()->goNotice->SetActive(false);
    button->Click();
    EXPECT_TRUE(AlertShown()) << button->entity().name();
    EXPECT_EQ(AlertText(), "Comming Soon");
    EXPECT_EQ(home->curPopup, PopupType::CAMPAIGN);
    EXPECT_TRUE(Shown(campaign));
  }
}

TEST_F(HomeScreens, TheShopOpensFromTheFooterShopAndBuyButtons) {
  Load();
  for (engine::Button* button : {menu->btnShop, menu->btnBuyGem, menu->btnBuyGold}) {
    home->Open(PopupType::CAMPAIGN, false);
    button->Click();
    EXPECT_EQ(home->curPopup, PopupType::SHOP) << button->entity().name();
    EXPECT_FALSE(AlertShown()) << button->entity().name();
  }
}

TEST_F(HomeScreens, ANonsenseProfileStillOpensHome) {
  store.SetText(PrefsKey::PLAYER_CURRENCY, R"({"STAMINA": -40, "GEM": 5})");
  store.SetInt(PrefsKey::PLAYER_BEST_CHAPTER_LEVEL, -2);
  store.SetText(PrefsKey::PLAYER_TIME_MINE_STAMINA, std::to_string(clock.UtcSeconds() + 86'400 * 365));
  Load();
  EXPECT_EQ(profile().BestChapterLevel, 1);
  EXPECT_EQ(menu->tmpStamina->text, "0/30") << "stamina below nothing is none";
  int reported = 0;
  for (const std::string& line : log.Lines()) reported += line.find("mended") != std::string::npos;
  EXPECT_EQ(reported, 2) << "the stamina and the best chapter";

  // A refill due a year from now is one refill away.
  SetStamina(20);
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

}  // namespace
}  // namespace swarmbreak
