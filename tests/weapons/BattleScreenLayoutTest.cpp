/*
 * Builds the real battle screen from its template and checks what a player would see on it. A test
 * makes the screen, gives it a pixel size and safe area, opens windows while the battle is paused,
 * and then walks the entity tree for the rectangles or texts on show. Layout is run by hand before
 * measuring, since the rectangles must match the latest size and animation. The tests cover the
 * fit on many screen shapes, the joystick's behaviour under a moving thumb, and English words left
 * in the Vietnamese screens.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/JoystickView.h"
#include "battle/MainUI.h"
#include "battle/SkillHandle.h"
#include "engine/anim/AnimComponents.h"
#include "engine/anim/RigLibrary.h"
#include "engine/core/Clock.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualJoysticks.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "progression/PlayerTempData.h"
#include "shell/PopupUI.h"
#include "store/StoreComponents.h"
#include "tests/battle/HeroFixture.h"
#include "weapons/WeaponComponents.h"

namespace swarmbreak::testing {
namespace {

using engine::UiRect;
using engine::Vec2;

// The shipped battle screen with all its windows over a hero, on a screen
// of a chosen shape.
class BattleScreen : public HeroWorld {
 protected:
  // The component types are registered here, ahead of MakeScreen(), because the template's
  // components have to be known when it is instantiated. The skills folder is linked into the
  // test's own content folder, whose GameData directory must exist before the link can be made.
  BattleScreen() {
    std::filesystem::create_directories(content.Path() / "GameData");
    std::filesystem::create_directory_symlink(SWARMBREAK_CONTENT_DIR "/GameData/Skills",
                                              content.Path() / "GameData" / "Skills");
    engine::RegisterUiComponents();
    engine::RegisterAnimComponents();
    RegisterWeaponComponents();
    RegisterStoreComponents();
    engine::RigLibrary::Instance().SetRoot(SWARMBREAK_CONTENT_DIR "/rigs");
    progress = std::make_unique<PlayerTempData>(GameData::Instance()->staticData->skillsData);
    // A bare pointer to an object this fixture owns, so the destructor clears it before `progress`
    // is released.
    SkillHandle::RunProgress = progress.get();
    GameDynamicData::IsAvailableRevive = true;
    world.System<engine::VirtualJoysticks>().Add("Movement");
  }
  // Undoes state that outlives the world. Without it, the time scale of 0 left by OpenWindow()
  // would freeze the next test, and the current language could still point at an object local to a
  // finished test.
  ~BattleScreen() override {
    SkillHandle::RunProgress = nullptr;
    engine::Localization::UseCurrent(nullptr);
    engine::Time::SetTimeScale(1);
    GameData::UseSources({});
  }

  // Sets the size and insets, in screen pixels, and leaves the rectangles up to date. The size
  // travels as an input event, so it needs a frame to arrive before the layout can use it.
  void Screen(Vec2 pixels, engine::UiPadding safe = {}) {
    world.System<engine::UiSystem>().SetSafeAreaInsets(safe);
    world.System<engine::Input>().Queue({engine::InputEventType::ScreenSize, pixels.x, pixels.y});
    Frames(1);
    world.System<engine::UiSystem>().Layout();
  }
  MainUI& MakeScreen() {
    MakeHero();
    const engine::Template* screen = engine::TemplateLibrary::Instance().Load("UI/Battle/MainUI");
    EXPECT_NE(screen, nullptr);
    root = screen->Instantiate(world);
    ui = root->GetComponentInChildren<MainUI>(true);
    Frames(1);
    return *ui;
  }
  // Opens a window as the battle does (paused) and lets its zoom finish.
  void OpenWindow(PopupType type) {
    // With game time stopped the window's zoom has to run on real time; half a second is 30 frames
    // of 1/60 s.
    engine::Time::SetTimeScale(0);
    ui->Open(type, false);
    Advance(0.5);
    world.System<engine::UiSystem>().Layout();
  }
  // The path starts at the screen's root. A missing part fails the test under its own name and
  // yields an empty rectangle, so the remaining checks can still run.
  UiRect RectOf(const char* path) {
    engine::Transform* t = root->transform().Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t ? t->entity().GetComponent<engine::RectTransform>()->canvasRect() : UiRect{};
  }
  const engine::Canvas& canvas() { return *root->GetComponent<engine::Canvas>(); }
  engine::Entity& Window(PopupType type) { return ui->GetPopup(type)->entity(); }

  // With SWARMBREAK_BATTLE_SHOTS naming a folder, the screen as it stands is
  // drawn there as <name>.png (the interface alone, over black), to look at.
  void Picture(const std::string& name, Vec2 pixels) {
    const char* folder = std::getenv("SWARMBREAK_BATTLE_SHOTS");
    if (!folder) return;
    const int w = static_cast<int>(pixels.x), h = static_cast<int>(pixels.y);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    engine::SpriteAtlas atlas;
    atlas.LoadManifest(std::string(SWARMBREAK_CONTENT_DIR) + "/art/sprites.json");
    // Pixels per world unit at which the 7 × 14 view fits the picture: for 360 x 800 that is
    // min(51.4, 57.1) = 51.4.
    atlas.Build(std::min(pixels.x / 7, pixels.y / 14), renderer);
    auto& drawing = world.System<engine::UiRenderer>();
    drawing.SetAtlas(&atlas);
    drawing.SetRenderer(renderer, pixels);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    drawing.Render();
    IMG_SavePNG(surface, (std::string(folder) + "/" + name + ".png").c_str());
    // The drawing system belongs to the world and outlives this call, so it must let go of the
    // renderer and the local atlas before they are destroyed.
    drawing.SetRenderer(nullptr, {});
    drawing.SetAtlas(nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  std::unique_ptr<PlayerTempData> progress;
  engine::Entity* root = nullptr;
  MainUI* ui = nullptr;
};

// Edges may overrun by half a unit, which absorbs rounding in the layout. Touching edges count as
// inside.
bool Inside(const UiRect& inner, const UiRect& outer) {
  constexpr float slack = 0.5f;
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.max().x <= outer.max().x + slack &&
         inner.max().y <= outer.max().y + slack;
}

std::string Describe(const UiRect& r) {
  std::ostringstream out;
  out << "(" << r.x << ", " << r.y << ") " << r.width << " x " << r.height;
  return out.str();
}

// Every rectangle with something drawn below `entity`, active ones only.
void DrawnRects(engine::Entity& entity, std::vector<std::pair<std::string, UiRect>>& out) {
  // An inactive entity hides its whole subtree, so the walk stops here.
  if (!entity.activeInHierarchy()) return;
  auto* label = entity.GetComponent<engine::Label>();
  auto* image = entity.GetComponent<engine::Image>();
  // A label counts when it has text and an image when it is not fully transparent. Entities that
  // draw nothing are left out, but their children are still visited.
  const bool drawn = (label && !label->text.empty()) || (image && image->color.a > 0);
  if (drawn)
    if (auto* rect = entity.GetComponent<engine::RectTransform>()) out.emplace_back(entity.name(), rect->canvasRect());
  for (engine::Entity* child : entity.transform().children()) DrawnRects(*child, out);
}

struct Shape {
  Vec2 pixels;
  engine::UiPadding safe;  // screen pixels
};

// The phone shapes the game is played on, each with and without a notch
// and a home bar, and a landscape desktop window.
std::vector<Shape> Shapes() {
  // Six phone sizes, each plain and with insets, and one desktop window make 13 shapes.
  std::vector<Shape> shapes;
  const Vec2 phones[] = {{405, 900}, {450, 900}, {414, 896}, {390, 844}, {360, 800}, {600, 900}};
  for (Vec2 pixels : phones) {
    shapes.push_back({pixels, {}});
    shapes.push_back({pixels, {.top = 44, .bottom = 34}});
  }
  shapes.push_back({{1280, 720}, {}});
  return shapes;
}

TEST_F(BattleScreen, TheHudAndEveryWindowFitTheSafeAreaOfEveryShape) {
  MakeScreen();
  const PopupType windows[] = {PopupType::LEARN_SKILL, PopupType::PAUSE, PopupType::REVIVE,
                               PopupType::EndGamePlayScene, PopupType::GACHA_UI};
  for (const Shape& shape : Shapes()) {
    SCOPED_TRACE(::testing::Message() << shape.pixels.x << "x" << shape.pixels.y << " notch " << shape.safe.top);
    Screen(shape.pixels, shape.safe);
    // One scale for both directions: nothing is stretched unevenly, and a
    // wide window shows the portrait screen centred.
    const engine::Canvas& c = canvas();
    // The portrait screen is at most half as wide as the window is high, and the margins on both
    // sides are equal. At 1280 x 720 it may take 360 pixels; with that width the left margin is
    // 460, and 460 * 2 + 360 = 1280.
    EXPECT_LE(c.screenWidth(), shape.pixels.y * 0.5f + 0.5f);
    EXPECT_NEAR(c.screenLeft() * 2 + c.screenWidth(), shape.pixels.x, 0.5f);

    const UiRect safe = RectOf("Safe");
    // Canvas coordinates grow upwards, so the notch comes off the top edge and the home bar sets
    // the lower one. The insets are in screen pixels and are divided by the scale to compare them
    // in canvas units.
    EXPECT_NEAR(safe.max().y, c.size().y - shape.safe.top / c.scaleFactor(), 0.5f);
    EXPECT_NEAR(safe.y, shape.safe.bottom / c.scaleFactor(), 0.5f);
    for (const char* part : {"Safe/Hud/Pause", "Safe/Hud/Timer", "Safe/Hud/ExpBar", "Safe/Hud/Kills", "Safe/Hud/Gold"})
      EXPECT_TRUE(Inside(RectOf(part), safe)) << part << " " << Describe(RectOf(part)) << " in " << Describe(safe);

    const std::string shapeName = std::to_string(int(shape.pixels.x)) + "x" + std::to_string(int(shape.pixels.y));
    // The name holds just the size, so drawing the plain variant as well would give two pictures
    // the same file.
    if (shape.safe.top > 0) Picture("hud-" + shapeName, shape.pixels);
    for (PopupType type : windows) {
      OpenWindow(type);
      if (shape.safe.top > 0) Picture(std::string(ToString(type)) + "-" + shapeName, shape.pixels);
      std::vector<std::pair<std::string, UiRect>> drawn;
      DrawnRects(Window(type), drawn);
      // A window that drew nothing would otherwise pass the loop below without a single check.
      EXPECT_FALSE(drawn.empty());
      const UiRect screen{0, 0, c.size().x, c.size().y};
      for (const auto& [name, rect] : drawn) {
        // Backdrops dim the whole screen and beyond; everything else keeps to the safe area.
        const bool backdrop = Inside(screen, rect);
        EXPECT_TRUE(backdrop || Inside(rect, safe))
            << ToString(type) << " " << name << " " << Describe(rect) << " in " << Describe(safe);
      }
      // Switched off directly, so it does not cover the next window or the HUD in later pictures.
      ui->GetPopup(type)->entity().SetActive(false);
    }
  }
}

TEST_F(BattleScreen, TheJoystickAppearsUnderTheThumbKeepsItsKnobInReachAndFades) {
  MakeScreen();
  Screen({360, 800});
  auto* view = root->GetComponentInChildren<JoystickView>(true);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->imgBase->entity().activeInHierarchy()) << "no thumb, no stick";

  auto& input = world.System<engine::Input>();
  const Vec2 thumb{120, 600};
  input.Queue({engine::InputEventType::PointerDown, thumb.x, thumb.y});
  Frames(1);
  // One move within reach and two far beyond it: they end about 14, 269 and 232 pixels from where
  // the thumb landed.
  for (Vec2 to : {Vec2{130, 610}, Vec2{300, 400}, Vec2{0, 799}}) {
    input.Queue({engine::InputEventType::PointerMove, to.x, to.y});
    Frames(1);
    world.System<engine::UiSystem>().Layout();
    const Vec2 base = view->imgBase->rectTransform()->canvasRect().center();
    const Vec2 knob = view->imgKnob->rectTransform()->canvasRect().center();
    EXPECT_LT(Vec2::Distance(base, canvas().ScreenToCanvas(thumb)), 0.5f) << "the base stays where the thumb landed";
    EXPECT_LE(Vec2::Distance(knob, base), view->radius + 0.5f);
    // The radius is in canvas units, so it is scaled to pixels before it is compared with the
    // thumb's distance. A near thumb sets the reach itself; a far one is held to the radius.
    const float reach = std::min(Vec2::Distance(to, thumb), view->radius * canvas().scaleFactor());
    EXPECT_NEAR(Vec2::Distance(knob, base) * canvas().scaleFactor(), reach, 1.0f) << "the knob follows the thumb";
  }

  input.Queue({engine::InputEventType::PointerUp, 0, 799});
  // A single frame after release, too early for the fade to have ended.
  Frames(1);
  EXPECT_GT(view->visibility(), 0) << "the stick fades rather than vanishing";
  EXPECT_TRUE(view->imgBase->entity().activeInHierarchy());
  // The extra 0.05 s is three frames, so that rounding to whole frames cannot stop short of the
  // end.
  Advance(view->fadeSeconds + 0.05);
  EXPECT_EQ(view->visibility(), 0);
  EXPECT_FALSE(view->imgKnob->entity().activeInHierarchy());
}

// The words of the English texts that Vietnamese never uses: any of them
// on a Vietnamese screen is a text left untranslated.
std::set<std::string> EnglishOnlyWords() {
  // Collects the lower-case words of a language's texts. A word is a run of letters as isalpha()
  // sees them, so "Paused!" gives "paused"; in the C locale the bytes of an accented letter split
  // a word, and "Tiếp" gives "ti" and "p". Pieces under three letters are dropped, since such
  // scraps could match short English words by chance.
  auto words = [](const char* language) {
    std::ifstream in(std::string(SWARMBREAK_CONTENT_DIR "/i18n/") + language + ".json");
    const nlohmann::json texts = nlohmann::json::parse(in);
    std::set<std::string> found;
    for (const auto& [term, text] : texts.items()) {
      std::string word;
      // The added space ends the last word, which would otherwise never be stored.
      for (char ch : text.get<std::string>() + " ") {
        if (std::isalpha(static_cast<unsigned char>(ch))) {
          word += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
          continue;
        }
        if (word.size() >= 3) found.insert(word);
        word.clear();
      }
    }
    return found;
  };
  std::set<std::string> english = words("en");
  // Words found in both languages, such as names left as they are, must not be reported.
  for (const std::string& w : words("vi")) english.erase(w);
  return english;
}

// Gathers the non-empty labels on show below an entity, parents before children. Hidden subtrees
// are skipped, so a window counts only while it is open.
void CollectTexts(engine::Entity& entity, std::vector<std::string>& out) {
  if (!entity.activeInHierarchy()) return;
  if (auto* label = entity.GetComponent<engine::Label>(); label && !label->text.empty()) out.push_back(label->text);
  for (engine::Entity* child : entity.transform().children()) CollectTexts(*child, out);
}

TEST_F(BattleScreen, InVietnameseNoEnglishWordIsShownOnAnyBattleScreen) {
  engine::Localization vietnamese(SWARMBREAK_CONTENT_DIR "/i18n");
  ASSERT_TRUE(vietnamese.SetLanguage("vi"));
  // Made current before the screen is built, so its texts are Vietnamese from the start.
  engine::Localization::UseCurrent(&vietnamese);
  MakeScreen();
  Screen({360, 800});
  const std::set<std::string> english = EnglishOnlyWords();
  // An empty or wrongly read word list would let each screen pass unnoticed.
  ASSERT_TRUE(english.contains("paused")) << "the check knows an English word";

  auto check = [&](const char* screen) {
    std::vector<std::string> texts;
    CollectTexts(*root, texts);
    for (const std::string& text : texts) {
      // Must split words exactly as EnglishOnlyWords() does, or matches would be missed. No length
      // test is needed, as shorter words are not in the set.
      std::string word;
      for (char ch : text + " ") {
        if (std::isalpha(static_cast<unsigned char>(ch))) {
          word += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
          continue;
        }
        EXPECT_FALSE(english.contains(word)) << screen << ": \"" << text << "\"";
        word.clear();
      }
    }
  };
  check("the HUD");
  EventDispatcher::Instance().PostEvent(nullptr, EventID::WARNING_SUDDEN_ATTACK);
  // The event needs a frame to bring the banner onto the screen.
  Frames(1);
  check("the sudden attack banner");
  for (PopupType type : {PopupType::LEARN_SKILL, PopupType::PAUSE, PopupType::REVIVE, PopupType::GACHA_UI,
                         PopupType::GACHA_UI_RV}) {
    OpenWindow(type);
    check(std::string(ToString(type)).c_str());
    Picture(std::string(ToString(type)) + "-vi", {360, 800});
    // The check walks the whole screen, so a window left open would be blamed again under the next
    // one's name.
    ui->GetPopup(type)->entity().SetActive(false);
  }
  for (bool won : {true, false}) {
    // Set before the window opens, so that it is filled in for the right result. The same window
    // serves both.
    GameDynamicData::IsSurviveSuccess = won;
    OpenWindow(PopupType::EndGamePlayScene);
    check(won ? "the result of a won run" : "the result of a lost run");
    Picture(won ? "result-won-vi" : "result-lost-vi", {360, 800});
    ui->GetPopup(PopupType::EndGamePlayScene)->entity().SetActive(false);
  }
}

}  // namespace
}  // namespace swarmbreak::testing
