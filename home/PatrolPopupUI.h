#pragma once
#include <string_view>

#include "common/EventParam.h"
#include "engine/core/Routine.h"
#include "shell/PopupUI.h"

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace swarmbreak {

// Idle rewards: the hero patrols the best chapter's floor while the rewards
// of the time away tick up; claimed here, or at once for stamina.
class PatrolPopupUI : public PopupUI {
 public:
  static constexpr std::string_view STR_NOT_ENOUGH_STAMINA = "Home/NotEnoughStamina15";
  static constexpr std::string_view STR_QUICK_LEFT = "Home/QuickPatrolLeft";
  static constexpr float kWalkSpan = 260;  // how far the hero walks either way
  static constexpr float kWalkSpeed = 90;  // units per second

  static void Fields(engine::FieldList<PatrolPopupUI>& f);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Open() override;
  void Update() override;

  engine::Button* btnClaim = nullptr;
  engine::Button* btnQuickEarnings = nullptr;
  engine::Button* btnClose = nullptr;
  engine::Label* tmpQuickCount = nullptr;
  engine::Label* tmpGoldRate = nullptr;
  engine::Label* tmpExpRate = nullptr;
  engine::Label* tmpMaxAfk = nullptr;
  engine::Label* tmpTime = nullptr;
  engine::Image* imgFloor = nullptr;
  engine::RectTransform* tfHero = nullptr;
  engine::Label* tmpGold = nullptr;
  engine::Label* tmpExp = nullptr;
  engine::Label* tmpItems = nullptr;
  engine::Label* tmpPieces = nullptr;

 private:
  void Claim();
  void QuickEarnings();
  void ShowRewards();
  void ShowQuickCount();
  engine::Routine TickRewards();
  void OnCollected(engine::Component*, const EventParam&) { ShowQuickCount(); }

  float walk_ = 0;
};

}  // namespace swarmbreak
