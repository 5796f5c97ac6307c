#pragma once
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Button;
}

namespace swarmbreak {

// One card of the tutorial, closed by its button. Only its first tap counts,
// and a tap that comes as the card appears is the end of the previous card's
// double tap, not a tap on this one.
class TutorialPhase : public engine::Component {
 public:
  static constexpr std::string_view TypeName = "TutorialPhase";
  // Real seconds a new card takes no tap.
  static constexpr float kSettleSeconds = 0.35f;

  static void Fields(engine::FieldList<TutorialPhase>& f);

  void Awake() override;
  void OnEnable() override;
  void Init(std::function<void()> action) { actionFinish = std::move(action); }
  void Click();

  engine::Button* btnFinish = nullptr;
  std::function<void()> actionFinish;
  bool isEnd = false;

 private:
  float shownAt_ = 0;
};

}  // namespace swarmbreak
