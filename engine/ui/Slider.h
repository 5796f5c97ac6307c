#pragma once
#include <functional>
#include <vector>

#include "engine/templates/FieldList.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Image;
class RectTransform;

// A value from 0 to 1 set by dragging along the slider from left to right;
// a press anywhere on it jumps there. The handle (a child) follows the value
// and a filled image shows it.
class Slider : public UiBehaviour, public PointerHandler {
 public:
  bool interactable = true;
  RectTransform* handle = nullptr;
  Image* fill = nullptr;

  static void Fields(FieldList<Slider>& f);

  using ValueChanged = std::function<void(float)>;
  void AddListener(ValueChanged listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }

  float value() const { return value_; }
  // Clamps to [0, 1]; listeners hear of a change.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  void ArrangeChildren() override;
  Color SubtreeTint() const override;
  void OnPointerDown(const PointerEvent& event) override { FollowPointer(event); }
  void OnDrag(const PointerEvent& event) override { FollowPointer(event); }

 private:
  void FollowPointer(const PointerEvent& event);
  float value_ = 0;
  std::vector<ValueChanged> listeners_;
};

}  // namespace engine
