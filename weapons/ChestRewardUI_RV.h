#pragma once
#include "weapons/ChestRewardUI.h"

namespace swarmbreak {

class RewardedAdService;

// The chest at a chapter's end: it raises one skill and offers two more for
// watching a video to its end. After its cards the skip button lays them
// out; the video button goes once used or skipped.
class ChestRewardUI_RV : public ChestRewardUI {
 public:
  static void Fields(engine::FieldList<ChestRewardUI_RV>& f);

  void Awake() override;
  void OnDestroy() override;
  void Open() override;
  void OnClickSkip() override;
  void OnNextSingleItem() override;
  // The video service's reward notice: only `idReward` pays.
  void OnRVSuccess(int id);

  engine::Button* btnRV = nullptr;
  RewardedAdService* rewardedAds = nullptr;
  int idReward = 5;
};

}  // namespace swarmbreak
