#pragma once
#include <string_view>

#include "engine/core/Entity.h"
#include "engine/core/Routine.h"
#include "engine/templates/FieldList.h"
#include "shell/PopupUI.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace swarmbreak {

class RewardedAdService;

// The revive offer after the hero's death: a count-down on real time (the
// game is paused) during which a rewarded video brings the hero back at
// full health. Once the count-down runs out, or the player gives up, the run
// is lost and the result screen opens. One revive per run.
class ReviveUI : public PopupUI {
 public:
  static constexpr std::string_view STR_AD_NOT_VIEWING = "ad not viewing";
  static constexpr int StepMs = 25;

  static void Fields(engine::FieldList<ReviveUI>& f);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Open() override;
  void Close() override;

  // The player gave up the revive, or the video could not be watched.
  void ViewAdsFail();

  int timeWait = 5;  // seconds
  engine::Label* tmpCounter = nullptr;
  engine::Image* imgFill = nullptr;
  engine::Button* btnPlayAds = nullptr;
  engine::Button* btnGiveUp = nullptr;
  // Found in the scene when left unset.
  RewardedAdService* rewardedAds = nullptr;
  bool isEndCounter = false;
  float valueFillStart = 0;
  float valueFillEnd = 1;
  int idReward = 6;

 private:
  void OnClickPlayAds();
  void OnRewardCollected(int id);
  engine::Routine Countdown();
  void EndRun();
  void SetFill(float amount);
  void SetCounter(int seconds);

  engine::EntityRef adsEntity_;
  engine::RoutineId countdown_;
};

}  // namespace swarmbreak
