#pragma once
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class KeyValueStore;
class RatePrompt;
}  // namespace engine

namespace swarmbreak {

// When the game asks the player for a rating: the first time as soon as the
// platform lets it, the second after ten minutes of play counted from the
// closing of the first, over any number of launches.
class RateUs : public engine::Component {
 public:
  static constexpr std::string_view TypeName = "RateUs";
  // The play seconds left before the second prompt, kept across launches.
  static constexpr const char* PATH_TIME = "Path_time";

  // The program's prompt and the store the wait is kept in; none: no prompts.
  static void UseServices(engine::RatePrompt* prompt, engine::KeyValueStore* store);

  void Awake() override;
  void Start() override;
  // The platform delivers the player's answer on the game's own frame.
  void Update() override;

  bool waitOpenPopup = true;
  // Minutes of play between the first and the second prompt.
  float timeForSecondShow = 10;
  float timeForShowPopup = 0;
  std::function<void()> closedPopup;

 private:
  engine::Routine WaitFirstPrompt();
  void StartSecondPromptWait();
  engine::Routine WaitSecondPrompt();
};

}  // namespace swarmbreak
