#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace swarmbreak {

class TutorialPhase;

// A run of tutorial cards shown one at a time; the last one closes the level.
class TutorialLevel : public engine::Component {
 public:
  static constexpr std::string_view TypeName = "TutorialLevel";

  static void Fields(engine::FieldList<TutorialLevel>& f);

  void Show(std::function<void()> finish);

  std::vector<TutorialPhase*> listPhase;
  int levelTut = 1;
  int curIndex = 0;
  std::function<void()> finishTut;

 private:
  // Shows the card in progress alone and makes its button end it.
  void HookPhase();
  void EndPhase();
};

}  // namespace swarmbreak
