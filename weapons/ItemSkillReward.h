#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/TweenId.h"
#include "weapons/ElementSkillUIData.h"

namespace engine {
class Entity;
class Image;
class Label;
}  // namespace engine

namespace swarmbreak {

struct SkillData;

// One skill card of the treasure chest. It spins in showing the box, turns
// into the skill's icon, may rise above the chest, slides its icon aside and
// shows the skill's name, level pips and what the level gives; three seconds
// later it hands over to whoever is showing it. Everything runs on real time,
// since the game is paused while the chest is open.
class ItemSkillReward : public engine::Component {
 public:
  static constexpr float SpinDegrees = 720;
  static constexpr float SpinSeconds = 0.8f;
  static constexpr float RiseToY = 250;  // clear of the open chest's lid
  static constexpr float RiseSeconds = 1.2f;
  static constexpr float SlideSeconds = 0.3f;
  static constexpr float ReadMs = 3000;
  static constexpr float PipPunch = 0.05f;
  static constexpr float PipPunchSeconds = 3;
  static constexpr int PipPunchSwings = 3;

  static void Fields(engine::FieldList<ItemSkillReward>& f);

  // Shows `data` and calls `finish` once the card has been read (never, when
  // there is none or the card was skipped).
  void Init(const ElementSkillUIData& data, std::function<void()> finish);
  // Hands over at once, unless skipped.
  void OnNextStep();
  // Stops the card's moves where they are; it will not hand over any more.
  void OnSkip();

  // What the card's own tweens are tagged with.
  engine::TweenId tweenId() const { return engine::TweenId(reinterpret_cast<std::uintptr_t>(this)); }

  bool isMoveUp = true;
  float moveX = -120;
  engine::Image* imgIcon = nullptr;
  engine::Label* tmpTitle = nullptr;
  engine::Label* tmpContent = nullptr;
  std::vector<engine::Image*> highlights;
  engine::Entity* goContent = nullptr;
  engine::Entity* goItem = nullptr;
  ElementSkillUIData elementData;
  std::function<void()> action;
  bool isSkip = false;

 private:
  void ShowTexts(const SkillData& skill);
  void ShowPips();
  void Spin(const SkillData* skill);
  void Rise();
  void SlideIcon();
  engine::Routine ShowContentThenHandOver();
  void HandOver();

  float spinDegrees_ = 0;
  bool handedOver_ = false;
};

}  // namespace swarmbreak
