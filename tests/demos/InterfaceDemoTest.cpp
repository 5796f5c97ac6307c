/*
 * Runs the interface demo as a whole: real content and templates, simulated pointer input and, in
 * one test, real pixels. The fixture hands its sound system and memory store to SoundController,
 * and Load registers the scene with a video service, loads it and finds the screen object. Tests
 * then send taps and drags through the input queue, let frames pass and read the labels, widgets
 * and services. Scripted videos fix the outcome in advance, while the desktop video is shown on an
 * overlay and closed by a tap. The destructor takes things apart in a set order, since the screen
 * uses services that the fixture owns.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameContent.h"
#include "demos/InterfaceDemo.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "engine/platform/DesktopRewardedVideo.h"
#include "engine/platform/ScriptedRewardedVideo.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RewardedVideoOverlay.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "shell/SoundController.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

using engine::InputEventType;
using engine::Vec2;

// The demo scene on a phone-sized screen with a notch and a home bar, on
// silent sound, a store in memory and the video service the test picks.
class InterfaceDemoScene : public engine::testing::TestWorld {
 protected:
  // Services and screen size are set up here, before any scene is loaded, so the screen is built
  // against them. The size arrives as an input event, in the same way as pointer events.
  InterfaceDemoScene() : content(SWARMBREAK_CONTENT_DIR), texts(std::string(SWARMBREAK_CONTENT_DIR) + "/i18n") {
    EXPECT_TRUE(content.Prepare());
    sound.LoadClips(content.root() / "sounds");
    SoundController::UseServices(&sound, &store);
    world.System<engine::UiSystem>().SetSafeAreaInsets({0, 0, kNotch, kHomeBar});
    world.System<engine::Input>().Queue({InputEventType::ScreenSize, 450, 900});
  }
  ~InterfaceDemoScene() override {
    // The screen lets go of the services while they still live.
    if (demo) world.DestroyImmediate(&demo->entity());
    // Only tests that draw have a renderer. The UI renderer is detached first so that it holds no
    // dead pointer, and the SDL renderer goes before the surface it draws into.
    if (renderer) {
      world.System<engine::UiRenderer>().SetRenderer(nullptr, {});
      SDL_DestroyRenderer(renderer);
      SDL_FreeSurface(surface);
    }
    // SoundController was given the addresses of two members that are destroyed right after this
    // body.
    SoundController::UseServices(nullptr, nullptr);
  }

  // The service is taken by reference and used by the screen later on, so it must live until the
  // fixture has destroyed the screen. Two frames run before the screen object is looked up.
  void Load(engine::RewardedVideoService& service) {
    RegisterInterfaceDemo(world, service, texts, store);
    world.scenes().LoadScene(kInterfaceDemoScene);
    Frames(2);
    demo = world.FindObjectOfType<InterfaceDemo>();
    ASSERT_NE(demo, nullptr);
  }
  void LoadWithScriptedVideos(engine::VideoOutcome outcome) {
    // Kept as a member and not as a local, so it outlives the screen. The overlay and the scene
    // are given the same object.
    scripted = std::make_unique<engine::ScriptedRewardedVideo>(outcome);
    world.System<engine::RewardedVideoOverlay>().Play(*scripted);
    Load(*scripted);
  }

  // Turns a place inside a widget into a screen point: a fraction of its rectangle becomes a
  // canvas position, which the parent canvas converts. A fraction of (0.5, 0.5) is the centre, and
  // y grows upwards on the canvas.
  Vec2 ScreenPoint(const engine::Component& widget, Vec2 fraction = {0.5f, 0.5f}) {
    const engine::Canvas* canvas = widget.entity().GetComponentInParent<engine::Canvas>();
    return canvas->CanvasToScreen(widget.entity().GetComponent<engine::RectTransform>()->canvasRect().PointAt(fraction));
  }
  // Runs one frame for each event, so a press and its release are never handled in the same frame.
  void Send(InputEventType type, Vec2 at) {
    world.System<engine::Input>().Queue({type, at.x, at.y});
    Frames(1);
  }
  void Tap(const engine::Component& widget, Vec2 fraction = {0.5f, 0.5f}) {
    // Worked out once, so the release lands where the press did even if the widget moves while
    // pressed.
    const Vec2 at = ScreenPoint(widget, fraction);
    Send(InputEventType::PointerDown, at);
    Send(InputEventType::PointerUp, at);
  }
  void Drag(Vec2 from, Vec2 to) {
    Send(InputEventType::PointerDown, from);
    // The way is split into eight moves with a frame each, the last one ending exactly at the
    // target, so the widgets see a movement over time and not one jump.
    for (int i = 1; i <= 8; ++i) Send(InputEventType::PointerMove, Vec2::Lerp(from, to, i / 8.0f));
    Send(InputEventType::PointerUp, to);
  }

  // Draws the next frames on a software renderer at the window's size.
  void DrawOnSoftwareRenderer() {
    // The same size as the ScreenSize event in the constructor, so screen points can be used
    // directly as pixel positions.
    surface = SDL_CreateRGBSurfaceWithFormat(0, 450, 900, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    content.AttachAtlas(world, renderer);
  }
  SDL_Color Pixel(Vec2 at) const {
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    // pitch is the length of a row in bytes and a pixel takes 4, so y * pitch / 4 is the index
    // where the row starts. With a pitch of 1800, pixel (10, 2) is at 900 + 10 = 910.
    const Uint32 value = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    SDL_Color c;
    SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
  // Keeps the picture when SWARMBREAK_UI_SHOT names a folder.
  void KeepPicture(const char* name) const {
    // getenv gives null when the variable is not set, and then no picture is written.
    if (const char* folder = std::getenv("SWARMBREAK_UI_SHOT"))
      IMG_SavePNG(surface, (std::string(folder) + "/" + name).c_str());
  }

  static constexpr float kNotch = 44;
  static constexpr float kHomeBar = 34;

  // Members are built in the order they are declared, so with the capture first, messages from
  // preparing the content are caught as well.
  engine::LogCapture log;
  GameContent content;
  engine::SoundSystem sound;
  engine::MemoryStore store;
  engine::Localization texts;
  std::unique_ptr<engine::ScriptedRewardedVideo> scripted;
  engine::DesktopRewardedVideo video{5.0f};
  InterfaceDemo* demo = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

TEST_F(InterfaceDemoScene, BuildsTheWholeScreenFromItsTemplatesInsideTheSafeArea) {
  LoadWithScriptedVideos(engine::VideoOutcome::Earn);
  // Leaving out the first letter lets the search match both Error and error.
  for (const std::string& line : log.Lines())
    EXPECT_EQ(line.find("rror"), std::string::npos) << line;
  ASSERT_TRUE(demo->btnClick && demo->btnVideo && demo->tmpClicks && demo->tmpVideoResult && demo->itemList &&
              demo->chapterStrip && demo->tmpChapter && demo->musicSlider && demo->tmpMusic);

  // Everything drawn stays between the notch and the home bar.
  const engine::Canvas& canvas = *demo->entity().GetComponent<engine::Canvas>();
  // Canvas y counts from the bottom, so the upper limit is the height less the top inset, and the
  // lower limit is the bottom inset itself.
  const float top = canvas.size().y - canvas.safeInsets().top, bottom = canvas.safeInsets().bottom;
  for (const auto& item : world.System<engine::UiSystem>().drawList()) {
    if (item.graphic->entity().name() == "Background") continue;
    const engine::UiRect r = item.rect->canvasRect();
    EXPECT_LE(r.max().y, top + 0.5f) << item.graphic->entity().name();
    EXPECT_GE(r.y, bottom - 0.5f) << item.graphic->entity().name();
  }

  // Sixty items through a handful of recycled rows.
  EXPECT_EQ(demo->itemList->count(), 60);
  // The list builds cells for the visible part only. The same limit is checked again after
  // scrolling, when a list that did not reuse its rows would have grown.
  EXPECT_LT(demo->itemList->builtCellCount(), 12);
  engine::Entity& first = *demo->itemList->cells().front().entity;
  EXPECT_EQ(first.transform().Find("Name")->entity().GetComponent<engine::Label>()->text, "Rusty Kunai");
  EXPECT_EQ(first.transform().Find("Frame/Icon")->entity().GetComponent<engine::Image>()->sprite, "icon_item_weapon_1");
  // Drags upwards over 70% of the list's height, which moves to later items. The 120 frames after
  // it leave time for the movement to run out.
  Drag(ScreenPoint(*demo->itemList, {0.5f, 0.2f}), ScreenPoint(*demo->itemList, {0.5f, 0.9f}));
  Frames(120);
  EXPECT_GT(demo->itemList->cells().front().index, 2) << "the list scrolled on";
  EXPECT_LT(demo->itemList->builtCellCount(), 12);

  // The chapters strip settles on the next chapter after a swipe and says which.
  EXPECT_NE(demo->tmpChapter->text.find("Whispering Meadow"), std::string::npos) << demo->tmpChapter->text;
  Drag(ScreenPoint(*demo->chapterStrip, {0.7f, 0.5f}), ScreenPoint(*demo->chapterStrip, {0.35f, 0.5f}));
  Frames(30);
  // The index counts from 0 and the label from 1, so index 1 is shown as Chapter 2.
  EXPECT_EQ(demo->chapterStrip->snappedIndex(), 1);
  EXPECT_NE(demo->tmpChapter->text.find("Chapter 2"), std::string::npos) << demo->tmpChapter->text;
  EXPECT_NE(demo->tmpChapter->text.find("Scorched Dunes"), std::string::npos) << demo->tmpChapter->text;

  Tap(*demo->btnClick);
  Tap(*demo->btnClick);
  EXPECT_EQ(demo->tmpClicks->text, "Clicks: 2");
}

TEST_F(InterfaceDemoScene, TheSliderSetsAndKeepsTheMusicVolume) {
  // Stored before loading, because the screen takes the slider's starting value from the store.
  store.SetFloat(SoundController::MUSIC_VOLUME, 0.4f);
  LoadWithScriptedVideos(engine::VideoOutcome::Earn);
  EXPECT_FLOAT_EQ(demo->musicSlider->value(), 0.4f);
  EXPECT_EQ(demo->tmpMusic->text, "Music 40%");
  EXPECT_EQ(sound.CurrentMusic(), "MUSIC_BG_1");

  // A tap on the track at three quarters of its width moves the slider there. The tolerance allows
  // for a small offset, so the checks below compare with the slider's actual value and not with
  // 0.75.
  Tap(*demo->musicSlider, {0.75f, 0.5f});
  EXPECT_NEAR(demo->musicSlider->value(), 0.75f, 0.02f);
  EXPECT_NEAR(sound.MusicVolume(), demo->musicSlider->value(), 1e-6);
  EXPECT_NEAR(store.GetFloat(SoundController::MUSIC_VOLUME), demo->musicSlider->value(), 1e-6);
  EXPECT_EQ(demo->tmpMusic->text, "Music " + std::to_string(std::lround(demo->musicSlider->value() * 100)) + "%");
}

struct ScriptedCase {
  const char* name;
  engine::VideoOutcome outcome;
  const char* reported;
};
// GoogleTest finds this overload by the argument's namespace and prints the case name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const ScriptedCase& c, std::ostream* os) { *os << c.name; }

// Joins the scene fixture with a parameter, so each outcome runs on a freshly built screen.
class InterfaceDemoVideos : public InterfaceDemoScene, public ::testing::WithParamInterface<ScriptedCase> {};

TEST_P(InterfaceDemoVideos, TheVideoButtonReportsHowTheVideoWent) {
  LoadWithScriptedVideos(GetParam().outcome);
  Tap(*demo->btnVideo);
  Frames(2);
  EXPECT_EQ(demo->tmpVideoResult->text, GetParam().reported);
  // A second video is asked for and goes the same way.
  Tap(*demo->btnVideo);
  // Asking twice shows that the first video has left the button and the service ready for another
  // one.
  Frames(2);
  EXPECT_EQ(demo->tmpVideoResult->text, GetParam().reported);
}

// NoFill and FailToShow are separate outcomes but share one message. The case names become part of
// the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, InterfaceDemoVideos,
    ::testing::Values(ScriptedCase{"Earn", engine::VideoOutcome::Earn, "Reward earned"},
                      ScriptedCase{"CloseEarly", engine::VideoOutcome::CloseEarly, "Closed early: no reward"},
                      ScriptedCase{"NoFill", engine::VideoOutcome::NoFill, "No video available"},
                      ScriptedCase{"FailToShow", engine::VideoOutcome::FailToShow, "No video available"}),
    [](const ::testing::TestParamInfo<ScriptedCase>& info) { return std::string(info.param.name); });

TEST_F(InterfaceDemoScene, TheDesktopVideoCoversTheScreenUntilClosed) {
  auto& overlay = world.System<engine::RewardedVideoOverlay>();
  // The overlay gets the same video object that the scene is given next, so what the button starts
  // is what the overlay shows.
  overlay.Play(video);
  Load(video);
  DrawOnSoftwareRenderer();
  Frames(2);
  KeepPicture("uidemo_screen.png");
  // The point is kept for two readings, before and during the video, so the drop in green can only
  // come from what is drawn over the button.
  const Vec2 clickFace = ScreenPoint(*demo->btnClick, {0.2f, 0.5f});
  EXPECT_GT(Pixel(clickFace).g, 150) << "the green click button shows";

  Tap(*demo->btnVideo);
  // The fixture's video lasts 5 s, so after 2 s the countdown should read 3 s.
  Advance(2.0);
  ASSERT_TRUE(overlay.isShown());
  KeepPicture("uidemo_video.png");
  // The screen is dimmed under the card, the click button with it.
  EXPECT_LT(Pixel(clickFace).g, 60);
  EXPECT_NE(overlay.countdownLabel()->text.find("3 s"), std::string::npos);

  // Closing with time still left on the countdown is what makes this an early close without a
  // reward.
  Tap(*overlay.closeButton());
  Frames(2);
  EXPECT_FALSE(overlay.isShown());
  EXPECT_EQ(demo->tmpVideoResult->text, "Closed early: no reward");
}

}  // namespace
}  // namespace swarmbreak
