#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/templates/FieldList.h"
#include "shell/ButtonToggle.h"

namespace swarmbreak {

class ButtonZoom;

// A tab bar whose selected button is drawn larger: a tap shrinks the
// highlighted tab and then grows the tapped one, about 100 ms on real time.
// A tap during a switch is ignored and locked tabs cannot be selected. The bar
// only changes looks; what a tab opens is wired to its button separately.
class GroupButtonToggleZoom : public engine::Component {
 public:
  static constexpr float StepMs = 10;

  static void Fields(engine::FieldList<GroupButtonToggleZoom>& f);

  void Awake() override;
  void Start() override;
  void OnDisable() override;

  void OnSelectButton(int index);

  ButtonToggle btnHighlight;
  ButtonToggle btnNormal;
  std::vector<ButtonZoom*> buttons;
  std::vector<int> indexLocks;
  int indexDefault = 2;
  int lastIndexHighlight = -1;
  bool isDisableClick = false;

 private:
  engine::Routine Switch(int index);
  engine::Routine Shrink(ButtonZoom* button);
  engine::Routine Grow(ButtonZoom* button);
  ButtonZoom* ButtonAt(int index) const;
};

}  // namespace swarmbreak
