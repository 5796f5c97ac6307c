#pragma once
#include <functional>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

// A pressable widget. A press greys it a little (while the finger is over it)
// and punches its scale; lifting the finger over it runs its click handlers
// in the order they were added.
// A button that is not interactable is drawn greyed out and ignores presses
// (it still keeps them from what lies below). Presses come through the
// raycast targets of its entity and its children: usually its own image.
class Button : public UiBehaviour, public PointerHandler {
 public:
  bool interactable = true;
  Color pressedTint{0.82f, 0.82f, 0.82f, 1};
  Color disabledTint{0.55f, 0.55f, 0.55f, 0.75f};
  // The scale punch on press, as a fraction of the size, and its length in
  // real seconds (it plays while the game is paused).
  float punch = 0.12f;
  float punchDuration = 0.25f;

  static void Fields(FieldList<Button>& f);

  using ClickHandler = std::function<void()>;
  void AddListener(ClickHandler handler) { handlers_.push_back(std::move(handler)); }
  void RemoveAllListeners() { handlers_.clear(); }
  // Runs the click handlers as a tap would (whether or not it is interactable).
  void Click();

  bool isPressed() const { return pressed_; }

  Color SubtreeTint() const override;
  void OnPointerDown(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&, bool over) override;
  void OnPointerCancel() override;
  void OnDisable() override;

 private:
  void Punch();

  std::vector<ClickHandler> handlers_;
  bool pressed_ = false;
  // A finger that slides off a button no longer presses it: it looks as it
  // rests (not greyed as if it were disabled) until the finger comes back.
  bool fingerOver_ = false;
  bool punching_ = false;
  Vec3 restScale_ = Vec3::One();
};

}  // namespace engine
