/*
 * Runs the tab bar's selection as a chain of timed routines. Start numbers the tabs and selects
 * the default; each later tap goes through the lock check into Switch, which shrinks the old tab,
 * grows the new one and records it. isDisableClick is held for the whole chain so that two
 * switches never overlap.
 */
#include "shell/GroupButtonToggleZoom.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "shell/ButtonZoom.h"

namespace swarmbreak {

void GroupButtonToggleZoom::Fields(engine::FieldList<GroupButtonToggleZoom>& f) {
  f.Field("btnHighlight", &GroupButtonToggleZoom::btnHighlight)
      .Field("btnNormal", &GroupButtonToggleZoom::btnNormal)
      .Field("indexLocks", &GroupButtonToggleZoom::indexLocks)
      .Field("indexDefault", &GroupButtonToggleZoom::indexDefault);
}

// The default counts as highlighted from the outset, so the first switch shrinks and regrows that
// same tab.
void GroupButtonToggleZoom::Awake() { lastIndexHighlight = indexDefault; }

// The tabs are gathered once the whole bar is active, so only the tabs shown
// take part.
void GroupButtonToggleZoom::Start() {
  // Positions in this list become the tab numbers, so indexDefault and indexLocks count gathered
  // tabs, not all children.
  entity().GetComponentsInChildren(buttons);
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    buttons[i]->index = i;
    buttons[i]->AddListener([this, i] { OnSelectButton(i); });
  }
  OnSelectButton(indexDefault);
}

// Hiding the bar stops a switch half-way; the next tap must still be taken.
void GroupButtonToggleZoom::OnDisable() { isDisableClick = false; }

void GroupButtonToggleZoom::OnSelectButton(int index) {
  // This also covers the call from Start: a locked default tab is never highlighted.
  if (std::find(indexLocks.begin(), indexLocks.end(), index) != indexLocks.end()) {
    engine::Log::Info("Lock Button");
    return;
  }
  StartRoutine(Switch(index));
}

engine::Routine GroupButtonToggleZoom::Switch(int index) {
  if (isDisableClick) co_return;
  isDisableClick = true;
  // An index without a tab gives null, which Shrink and Grow pass over at once, so the switch
  // still completes.
  co_await Shrink(ButtonAt(lastIndexHighlight));
  co_await Grow(ButtonAt(index));
  isDisableClick = false;
  lastIndexHighlight = index;
}

// Each resize starts half-way between the two sizes.
engine::Routine GroupButtonToggleZoom::Shrink(ButtonZoom* button) {
  if (!button) co_return;
  const engine::Vec2 d = btnHighlight.Size() - btnNormal.Size();
  // Five steps of 10 ms. With widths of 200 highlighted and 160 normal, d is 40 and the tab goes
  // 180, 175, 170, 165, 160.
  for (int i = 4; i <= 8; ++i) {
    co_await engine::WaitRealMs(StepMs);
    button->SetSize(btnHighlight.Size() - d * (i / 8.0f));
  }
  button->ChangeButtonContent(btnNormal);
  button->SetSize(btnNormal.Size());
}

engine::Routine GroupButtonToggleZoom::Grow(ButtonZoom* button) {
  if (!button) co_return;
  const engine::Vec2 d = btnHighlight.Size() - btnNormal.Size();
  // The mirror of Shrink: the same widths run from 180 up to 200, and the highlighted look is put
  // on only at the end.
  for (int i = 4; i <= 8; ++i) {
    co_await engine::WaitRealMs(StepMs);
    button->SetSize(btnNormal.Size() + d * (i / 8.0f));
  }
  button->ChangeButtonContent(btnHighlight);
  button->SetSize(btnHighlight.Size());
}

ButtonZoom* GroupButtonToggleZoom::ButtonAt(int index) const {
  for (ButtonZoom* button : buttons)
    if (button->index == index) return button;
  return nullptr;
}

}  // namespace swarmbreak
