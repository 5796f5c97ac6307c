#include "app/HomeWaiting.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "app/GameContent.h"
#include "app/GamePlay.h"
#include "common/GameConfigData.h"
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
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

using namespace std::chrono_literals;

// The home scene from the shipped template and content, on a new player's
// profile in memory and a clock that moves when told.
class HomeScene : public engine::testing::TestWorld {
 protected:
  // The profile and run data are static and outlive a test, so they are reset here before the
  // scene can read them. The store and clock are handed over by pointer, which the destructor has
  // to undo.
  HomeScene() : content(SWARMBREAK_CONTENT_DIR), texts(std::string(SWARMBREAK_CONTENT_DIR) + "/i18n") {
    EXPECT_TRUE(content.Prepare());
    texts.SetLanguage("en");
    GameConfigData::Reset();
    GameData::Reset();
    GameData::UseSources({&store, &clock, content.root()});
    GameDynamicData::SelectChapterLevel = 1;
    GameDynamicData::MissionResults.clear();
    RegisterHome(world, texts, clock);
    // Counting loads lets a test see that a battle was started without building one.
    world.scenes().Register(kGamePlayScene, [this](engine::World&) { ++battlesStarted; });
  }
  // Order matters: the UI system lets go of the renderer before it is destroyed, and the renderer
  // goes before the surface it draws on. The last call drops the pointers to the store and clock,
  // which die with this fixture.
  ~HomeScene() override {
    if (renderer) {
      world.System<engine::UiRenderer>().SetRenderer(nullptr, {});
      SDL_DestroyRenderer(renderer);
      SDL_FreeSurface(surface);
    }
    GameDynamicData::MissionResults.clear();
    GameDynamicData::SelectChapterLevel = 1;
    GameData::UseSources({});
  }

  // Finds the screen afresh on each call, so a test that loads twice must use the newly returned
  // reference.
  HomeWaiting& Load() {
    world.scenes().LoadScene(kHomeScene);
    Frames(2);
    home = world.FindObjectOfType<HomeWaiting>();
    EXPECT_NE(home, nullptr);
    return *home;
  }
  // Draws the next frames on a software renderer the size of a phone screen.
  void DrawOnPhoneScreen(int width, int height) {
    // The size arrives as a queued input event, so frames must run before the layout is measured.
    // Call this at most once per test, since the destructor frees just the last surface and
    // renderer stored here.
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
  // Paths start at the home object, so Load must come first. A missing path fails the test and
  // yields an empty rectangle, which lets the remaining comparisons run.
  engine::UiRect RectOf(const char* path) const {
    engine::Transform* found = home->entity().transform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found ? found->entity().GetComponent<engine::RectTransform>()->canvasRect() : engine::UiRect{};
  }
  PlayerSaveData& profile() { return GameData::Instance()->playerData->saveData; }
  static bool Shown(const engine::Component* c) { return c->entity().activeInHierarchy(); }

  // Being the first member, it is built before the content and texts and destroyed after them.
  engine::LogCapture log;
  GameContent content;
  engine::Localization texts;
  engine::MemoryStore store;
  engine::ManualWallClock clock{1'750'000'000'000};
  HomeWaiting* home = nullptr;
  int battlesStarted = 0;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

TEST(HomeWaitingFormat, LongestSurvivalIsMinutesAndSecondsWithoutLeadingZeros) {
  // Minutes do not roll over into hours: 3725 seconds is 62 * 60 + 5, shown as 62M:5S.
  const std::pair<int, const char*> cases[] = {{0, "0M:0S"}, {312, "5M:12S"}, {900, "15M:0S"}, {3725, "62M:5S"}};
  for (auto [seconds, shown] : cases) EXPECT_EQ(HomeWaiting::SurvivalText(seconds), shown) << seconds;
}

TEST_F(HomeScene, ShowsTheProfilesPurseAndTheSelectedChapter) {
  GameDynamicData::SelectChapterLevel = 2;
  profile().SetBestTimeSurvive(2, 312);
  HomeWaiting& screen = Load();
  // Leaving off the first letter matches both "Error" and "error".
  for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("rror"), std::string::npos) << line;
  // Stops the test here if a reference is unset, because the lines below dereference them.
  ASSERT_TRUE(screen.tmpGold && screen.tmpGem && screen.tmpStamina && screen.tmpStaminaTimer && screen.tmpChapter &&
              screen.tmpChapterTitle && screen.tmpChapterDescription && screen.tmpLongestSurvived &&
              screen.tmpLastResult && screen.imgChapter && screen.btnPlay);

  // A new player's purse: a million gold, ten thousand gems, full stamina.
  EXPECT_EQ(screen.tmpGold->text, "1M");
  EXPECT_EQ(screen.tmpGem->text, "10,000");
  EXPECT_EQ(screen.tmpStamina->text, "30/30");
  EXPECT_FALSE(Shown(screen.tmpStaminaTimer)) << "full stamina does not refill";

  EXPECT_EQ(screen.tmpChapter->text, "Chapter 2");
  EXPECT_EQ(screen.tmpChapterTitle->text, "Scorched Dunes");
  EXPECT_EQ(screen.imgChapter->sprite, "icon_chapter_2");
  EXPECT_EQ(screen.tmpLongestSurvived->text, "Longest Survived :5M:12S");
  EXPECT_FALSE(Shown(screen.tmpLastResult)) << "no run played yet";
}

TEST_F(HomeScene, FitsAPortraitPhoneScreenWithoutOverlaps) {
  DrawOnPhoneScreen(1080, 1920);
  // A stored result makes the last-result label visible, so the layout is measured with that label
  // in place.
  GameDynamicData::MissionResults[1] = true;
  profile().SetBestTimeSurvive(1, 900);
  Load();
  Frames(2);
  KeepPicture("home.png");

  const engine::Canvas& canvas = *home->entity().GetComponent<engine::Canvas>();
  const engine::UiRect screen{0, 0, canvas.size().x, canvas.size().y};
  // Checking the lowest and highest corner is enough to prove that a rectangle lies inside the
  // canvas.
  for (const auto& item : world.System<engine::UiSystem>().drawList()) {
    const engine::UiRect r = item.rect->canvasRect();
    EXPECT_TRUE(screen.Contains(r.min()) && screen.Contains(r.max())) << item.graphic->entity().name();
  }
  // Listed from top to bottom, since the loop compares each block with the one after it.
  const char* blocks[] = {"Safe/TopBar", "Safe/Title", "Safe/Tagline", "Safe/Chapter", "Safe/Play"};
  for (size_t i = 0; i + 1 < std::size(blocks); ++i) {
    const engine::UiRect above = RectOf(blocks[i]), below = RectOf(blocks[i + 1]);
    // Y grows upwards, so y is the bottom edge and max().y the top one. Blocks may touch: a bottom
    // edge at 500 over a top edge at 500 passes.
    EXPECT_GE(above.y, below.max().y) << blocks[i] << " overlaps " << blocks[i + 1];
  }
  const char* inCard[] = {"Safe/Chapter/Banner", "Safe/Chapter/Picture", "Safe/Chapter/Title",
                          "Safe/Chapter/Description", "Safe/Chapter/Footer"};
  for (size_t i = 0; i + 1 < std::size(inCard); ++i) {
    const engine::UiRect above = RectOf(inCard[i]), below = RectOf(inCard[i + 1]);
    EXPECT_GE(above.y, below.max().y) << inCard[i] << " overlaps " << inCard[i + 1];
  }
}

TEST_F(HomeScene, TheLatestResultOfTheChapterIsShown) {
  // A defeat is stored as false and still shows the label; it is hidden only when the chapter has
  // no entry, as in the new player's test.
  const std::pair<bool, const char*> cases[] = {{false, "DEFEATED"}, {true, "Completed Mission"}};
  for (auto [survived, shown] : cases) {
    GameDynamicData::MissionResults[1] = survived;
    HomeWaiting& screen = Load();
    EXPECT_TRUE(Shown(screen.tmpLastResult));
    EXPECT_EQ(screen.tmpLastResult->text, shown);
    EXPECT_EQ(screen.tmpLastResult->color, survived ? screen.winColor : screen.loseColor);
  }
  // Without this, the colour checks above would pass even if a win and a loss looked the same.
  EXPECT_NE(home->winColor, home->loseColor);
}

TEST_F(HomeScene, StaminaRefillsWhileThePlayerWaits) {
  profile().AddCurrency(Currency::STAMINA, -5);
  HomeWaiting& screen = Load();
  EXPECT_EQ(screen.tmpStamina->text, "25/30");
  ASSERT_TRUE(Shown(screen.tmpStaminaTimer));
  EXPECT_EQ(screen.tmpStaminaTimer->text, "10:00");

  // One second past the ten-minute refill shows both effects: stamina goes from 25 to 26, and the
  // next countdown has already run from 10:00 to 09:59.
  clock.Advance(10min + 1s);
  // Runs the world's frames so the labels catch up. This does not move the wall clock, or the
  // countdown would read less than 09:59.
  Advance(1.1);
  EXPECT_EQ(screen.tmpStamina->text, "26/30");
  EXPECT_EQ(screen.tmpStaminaTimer->text, "09:59");
}

TEST_F(HomeScene, PlayStartsTheBattle) {
  Load().btnPlay->Click();
  // The scene change is checked after a frame has run, not straight after the click.
  Frames(1);
  EXPECT_EQ(world.scenes().activeScene(), kGamePlayScene);
  EXPECT_EQ(battlesStarted, 1);
}

}  // namespace
}  // namespace swarmbreak
