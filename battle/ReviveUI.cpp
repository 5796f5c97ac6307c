#include "battle/ReviveUI.h"

#include <algorithm>
#include <string>

#include "common/EventDispatcher.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/GameDynamicData.h"
#include "shell/IManagerUI.h"
#include "shell/SoundController.h"
#include "store/RewardedAdService.h"

namespace swarmbreak {

void ReviveUI::Fields(engine::FieldList<ReviveUI>& f) {
  f.Include<PopupUI>();
  f.Field("timeWait", &ReviveUI::timeWait).Field("tmpCounter", &ReviveUI::tmpCounter);
  f.Field("imgFill", &ReviveUI::imgFill).Field("btnPlayAds", &ReviveUI::btnPlayAds);
  f.Field("btnGiveUp", &ReviveUI::btnGiveUp);
  f.Field("valueFillStart", &ReviveUI::valueFillStart).Field("valueFillEnd", &ReviveUI::valueFillEnd);
  f.Field("idReward", &ReviveUI::idReward);
}

void ReviveUI::Awake() {
  if (btnPlayAds) btnPlayAds->AddListener([this] { OnClickPlayAds(); });
  if (btnGiveUp)
    btnGiveUp->AddListener([this] {
      SoundController::Instance()->PlaySound(SOUND_TYPE::UI_BUTTON_CLICK);
      ViewAdsFail();
    });
  if (!rewardedAds) rewardedAds = world().FindObjectOfType<RewardedAdService>(true);
  if (rewardedAds) {
    adsEntity_ = rewardedAds->entity().ref();
    rewardedAds->collectRewards.Add(this, [this](int id) { OnRewardCollected(id); });
  }
}

void ReviveUI::OnEnable() {
  isEndCounter = false;
  if (btnPlayAds) btnPlayAds->entity().SetActive(true);
}

// The service may already have gone with the scene.
void ReviveUI::OnDestroy() {
  if (rewardedAds && world().Resolve(adsEntity_)) rewardedAds->collectRewards.Remove(this);
  rewardedAds = nullptr;
}

void ReviveUI::Open() {
  PopupUI::Open();
  isEndCounter = false;
  SetFill(valueFillStart);
  if (tmpCounter) tmpCounter->SetText("3");
  // Opened again while counting: one count-down only.
  StopRoutine(countdown_);
  countdown_ = StartRoutine(Countdown());
  if (imgFill) imgFill->entity().SetActive(false);
}

void ReviveUI::Close() {
  PopupUI::Close();
  isEndCounter = true;
}

void ReviveUI::OnClickPlayAds() {
  SoundController::Instance()->PlaySound(SOUND_TYPE::UI_BUTTON_CLICK);
  // The offer waits for the video; if none can be watched, giving up stays open.
  isEndCounter = true;
  if (rewardedAds) rewardedAds->ShowRewardedAd(idReward);
}

void ReviveUI::OnRewardCollected(int id) {
  // A late notice after the offer is gone must not raise the hero a second time.
  if (id != idReward || !entity().activeInHierarchy() || !GameDynamicData::IsAvailableRevive) return;
  GameDynamicData::IsAvailableRevive = false;
  EventDispatcher::Instance().PostEvent(this, EventID::CHARACTER_REVIVE);
  engine::Time::SetTimeScale(1);
  Close();
}

// Like any close, it counts only once the offer is fully open.
void ReviveUI::ViewAdsFail() {
  if (!canSelect) return;
  engine::Log::Info(STR_AD_NOT_VIEWING);
  Close();
  EndRun();
}

// Ticks every 25 ms. The time left is read off the real clock rather than
// counted in ticks, since a tick may last a whole frame: the offer lasts its
// seconds at any frame rate.
engine::Routine ReviveUI::Countdown() {
  const int total = timeWait * 1000;
  const float startedAt = engine::Time::unscaledTime();
  int remaining = total;
  while (remaining > 0) {
    co_await engine::WaitRealMs(StepMs);
    if (isEndCounter) co_return;
    const int elapsed = static_cast<int>((engine::Time::unscaledTime() - startedAt) * 1000);
    remaining = std::max(0, total - elapsed);
    SetFill(static_cast<float>(total - remaining) / static_cast<float>(total));
    SetCounter(remaining / 1000);
  }
  SetFill(valueFillEnd);
  SetCounter(0);
  co_await engine::WaitRealMs(StepMs);
  if (!isEndCounter) EndRun();
}

// The run is lost: the run manager grants the defeat rewards and the result
// screen shows them, the game staying paused under it.
void ReviveUI::EndRun() {
  EventDispatcher::Instance().PostEvent(this, EventID::GAME_OVER);
  engine::Time::SetTimeScale(0);
  if (manager) manager->Open(PopupType::EndGamePlayScene, false);
}

void ReviveUI::SetFill(float amount) {
  if (imgFill) imgFill->fillAmount = amount;
}

void ReviveUI::SetCounter(int seconds) {
  if (tmpCounter) tmpCounter->SetText(std::to_string(seconds));
}

}  // namespace swarmbreak
