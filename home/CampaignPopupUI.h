#pragma once
#include <string>
#include <string_view>

#include "common/EventParam.h"
#include "engine/core/Routine.h"
#include "shell/PopupUI.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace swarmbreak {

// The home scene's main page: the selected chapter's picture and title, the
// results of the chapters played since the game started, the longest
// survival on the chapter, and the buttons to start it or pick another.
class CampaignPopupUI : public PopupUI {
 public:
  static constexpr std::string_view STR_CHAPTER = "Home/Chapter";
  static constexpr std::string_view STR_LONGEST_SURVIVED = "Home/LongestSurvived";
  static constexpr std::string_view STR_SURVIVE_TIME = "Home/SurviveTime";
  static constexpr std::string_view STR_RESULT_WIN = "Home/CompletedMission";
  static constexpr std::string_view STR_RESULT_LOSE = "Home/Defeated";
  static constexpr std::string_view STR_REQUIRE_CLEAR_LEVEL = "Home/RequireClearLevel";

  static void Fields(engine::FieldList<CampaignPopupUI>& f);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Open() override;

  // "Longest Survived :5M:12S" for 312 seconds.
  static std::string SurvivalText(int seconds);
  // One line per chapter played in this game, in chapter order.
  static std::string ResultsText();

  engine::Label* tmpChapter = nullptr;
  engine::Label* tmpChapterTitle = nullptr;
  engine::Label* tmpResults = nullptr;
  engine::Label* tmpLongestSurvived = nullptr;
  engine::Image* imgChapter = nullptr;
  engine::Entity* goMainPanel = nullptr;
  engine::Entity* goChestPanel = nullptr;
  engine::Button* btnStart = nullptr;
  engine::Button* btnSelectChapter = nullptr;
  engine::Button* btnChapterChest = nullptr;
  engine::Button* btnPatrol = nullptr;
  engine::Button* btnDailyReward = nullptr;
  engine::Button* btnCloseChest = nullptr;
  engine::Entity* goChestBadge = nullptr;
  engine::Entity* goPatrolBadge = nullptr;
  engine::Entity* goDailyBadge = nullptr;

 private:
  void OpenPatrol();
  void ShowChestPanel(bool show);
  void ShowBadges();
  engine::Routine RefreshBadges();
  void ShowSurvival();
  void OnUpdateCampaign(engine::Component*, const EventParam&) { ShowSurvival(); }
};

}  // namespace swarmbreak
