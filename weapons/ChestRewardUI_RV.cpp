#include "weapons/ChestRewardUI_RV.h"

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/templates/FieldCodec.h"
#include "engine/ui/Button.h"
#include "shell/SoundController.h"
#include "store/RewardedAdService.h"

namespace swarmbreak {

void ChestRewardUI_RV::Fields(engine::FieldList<ChestRewardUI_RV>& f) {
  f.Include<ChestRewardUI>();
  f.Field("btnRV", &ChestRewardUI_RV::btnRV).Field("rewardedAds", &ChestRewardUI_RV::rewardedAds);
  f.Field("idReward", &ChestRewardUI_RV::idReward);
}

void ChestRewardUI_RV::Awake() {
  ChestRewardUI::Awake();
  Show(btnRV, true);
  Show(btnSkip, false);
  if (!rewardedAds) rewardedAds = world().FindObjectOfType<RewardedAdService>();
  if (rewardedAds) rewardedAds->collectRewards.Add(this, [this](int id) { OnRVSuccess(id); });
  if (btnRV)
    btnRV->AddListener([this] {
      if (SoundController* sound = SoundController::Instance()) sound->PlaySound(SOUND_TYPE::UI_BUTTON_CLICK);
      if (rewardedAds) rewardedAds->ShowRewardedAd(idReward);
    });
}

void ChestRewardUI_RV::OnDestroy() {
  // When the whole world goes, the video service may have gone first.
  if (rewardedAds && world().FindObjectOfType<RewardedAdService>() == rewardedAds)
    rewardedAds->collectRewards.Remove(this);
}

void ChestRewardUI_RV::Open() {
  if (!PrepareChest()) return;
  PopupUI::Open();
  // The way past the video shows at once: a player who does not want it
  // need not sit through the first card to say so.
  Show(btnSkip, true);
  resultData = GetResultSkill(1);
  if (resultData.empty()) return;
  ShowResult(0);
  indexShow = 1;
}

void ChestRewardUI_RV::OnNextSingleItem() {
  DestroyCurrentCard();
  if (indexShow >= static_cast<int>(resultData.size())) return Show(btnSkip, true);
  ShowResult(indexShow);
  ++indexShow;
}

void ChestRewardUI_RV::OnClickSkip() {
  const bool wasEnd = isEndReward;
  // A card still coming out of the chest is skipped as well: its skill is
  // already learned, and the layout of all cards shows it.
  if (!wasEnd && !canSkip) {
    StopAllRoutines();
    canSkip = true;
  }
  ChestRewardUI::OnClickSkip();
  if (wasEnd || !isEndReward) return;
  Show(btnSkip, false);
  Show(btnRV, false);
}

void ChestRewardUI_RV::OnRVSuccess(int id) {
  if (id != idReward) return;
  // The game stays paused once the video is over.
  engine::Time::SetTimeScale(0);
  Show(btnRV, false);
  for (const ElementSkillUIData& more : GetResultSkill(2)) resultData.push_back(more);
  if (indexShow >= static_cast<int>(resultData.size())) return;
  ShowResult(indexShow);
  ++indexShow;
}

}  // namespace swarmbreak
