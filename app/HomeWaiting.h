#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Button;
class Image;
class Label;
class Localization;
class WallClock;
class World;
}  // namespace engine

namespace swarmbreak {

class PlayerSaveData;

// The scene a run leads back to: "Home". Until the real home screen with its
// campaign, bag and shop exists, it is a waiting room: the profile's gold,
// gems and stamina (with the refill timer), the selected chapter with its
// picture, longest survival and latest result, and one big Play button that
// starts the next run of that chapter. The screen is one template; this
// component on its root wires its widgets.
constexpr const char* kHomeScene = "Home";

class HomeWaiting : public engine::Component {
 public:
  static constexpr const char* kScreenTemplate = "UI/HomeWaiting";
  static constexpr const char* STR_CHAPTER = "Chapter ";
  static constexpr const char* STR_LONGEST_SURVIVED = "Longest Survived :";
  static constexpr const char* STR_RESULT_WIN = "Completed Mission";
  static constexpr const char* STR_RESULT_LOSE = "DEFEATED";

  // Makes the component known to templates as "HomeWaiting".
  static void Register();
  static void Fields(engine::FieldList<HomeWaiting>& f);

  // The texts of the player's language and the real-world clock the stamina
  // refills on; the scene gives them before Start.
  void Use(const engine::Localization& texts, const engine::WallClock& clock) {
    texts_ = &texts;
    clock_ = &clock;
  }

  void Start() override;

  // Refreshes every label from the profile and the selected chapter.
  void Show();
  // The Play button: the next run of the selected chapter.
  void Play();

  // "5M:12S": whole minutes and seconds, without leading zeros.
  static std::string SurvivalText(int seconds);

  engine::Label* tmpGold = nullptr;
  engine::Label* tmpGem = nullptr;
  engine::Label* tmpStamina = nullptr;
  engine::Label* tmpStaminaTimer = nullptr;
  engine::Label* tmpChapter = nullptr;
  engine::Label* tmpChapterTitle = nullptr;
  engine::Label* tmpChapterDescription = nullptr;
  engine::Label* tmpLongestSurvived = nullptr;
  engine::Label* tmpLastResult = nullptr;
  engine::Image* imgChapter = nullptr;
  engine::Button* btnPlay = nullptr;
  // The latest result's colour: a survived chapter, a lost one.
  engine::Color winColor = engine::Color::White();
  engine::Color loseColor = engine::Color::White();

 private:
  engine::Routine RefillTick();
  void ShowCurrencies(PlayerSaveData& profile);
  void ShowStaminaTimer(PlayerSaveData& profile);
  void ShowChapter(const PlayerSaveData& profile);
  std::string Text(const std::string& term) const;

  const engine::Localization* texts_ = nullptr;
  const engine::WallClock* clock_ = nullptr;
};

// Registers the scene "Home"; the texts and the clock must outlive the world.
void RegisterHome(engine::World& world, const engine::Localization& texts, const engine::WallClock& clock);

}  // namespace swarmbreak
