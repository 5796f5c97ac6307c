#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRef.h"
#include "shell/PopupUI.h"

namespace engine {
class Button;
class Label;
class Transform;
}  // namespace engine

namespace swarmbreak {

class ItemRewardFinishGame;
class RewardedAdService;

// The result screen at the end of a run: won or lost, the chapter, the
// survival time and the best one, the kills, and the chapter's rewards as the
// run manager granted them. A won run can have its rewards tripled by a
// rewarded video. The way back home saves the profile.
class GameResultUI : public PopupUI {
 public:
  static constexpr std::string_view STR_RESULT_WIN = "Completed Mission";
  static constexpr std::string_view STR_RESULT_LOSE = "DEFEATED";
  static constexpr std::string_view STR_CHAPTER = "Chapter ";
  static constexpr std::string_view TERM_RESULT_WIN = "Battle/RESULT_WIN";
  static constexpr std::string_view TERM_RESULT_LOSE = "Battle/RESULT_LOSE";
  static constexpr std::string_view TERM_CHAPTER = "Battle/CHAPTER";

  static std::string ChapterTitle(int chapter);

  static void Fields(engine::FieldList<GameResultUI>& f);

  // At least two digits, thousands grouped: 7 -> "07", 12345 -> "12,345".
  static std::string FormatKillCount(int kills);
  // Minutes and seconds of a duration, two digits each; hours are not shown.
  static std::string FormatDuration(float seconds);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void UpdateUI();

  std::vector<engine::Entity*> winObjects;
  std::vector<engine::Entity*> loseObjects;
  engine::Button* btnFinish = nullptr;
  engine::Button* btnRewardX2 = nullptr;
  engine::Label* tmpResult = nullptr;
  engine::Label* tmpChapter = nullptr;
  engine::Label* tmpSurviveTime = nullptr;
  engine::Label* tmpBestSurviveTime = nullptr;
  engine::Label* tmpKillCount = nullptr;
  engine::TemplateRef prefabItem;
  engine::Transform* tfParent = nullptr;
  // Found in the scene when left unset.
  RewardedAdService* rewardedAds = nullptr;
  std::vector<ItemRewardFinishGame*> rewards;
  int multiplier = 3;
  int idReward = 4;

 private:
  void ShowRewardRows();
  void ClearRewardRows();
  ItemRewardFinishGame* MakeRow();
  void OnClickRewardX2();
  void OnRewardCollected(int id);
  void OnFinish();

  engine::EntityRef adsEntity_;
  bool rewardsMultiplied_ = false;
};

}  // namespace swarmbreak
