#pragma once
#include <vector>

#include "common/SkillEnums.h"
#include "engine/templates/FieldList.h"
#include "shell/PopupUI.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace swarmbreak {

class ButtonLearnSkill;
class RewardedAdService;

// The level-up chooser: up to three skill offers over the rows of the attack
// and support skills learned so far. The game stays paused while it is open;
// a pick learns the skill, and the game resumes once every level gained has
// had its pick. Once per opening, the refresh button trades a watched video
// for a fresh offer.
class PopupLearnSkill : public PopupUI {
 public:
  static void Fields(engine::FieldList<PopupLearnSkill>& f);

  void Open() override;
  void OnDestroy() override;
  // The rewarded-video service's reward notice; only `idReward` re-rolls,
  // and only while the chooser is open.
  void OnRewardCollected(int id);

  std::vector<ButtonLearnSkill*> btnSkills;
  engine::Button* btnRefresh = nullptr;
  std::vector<engine::Image*> imgAtks;
  std::vector<engine::Image*> imgBuffs;
  int idReward = 3;

  int pendingPicks() const { return pendingPicks_; }

 private:
  void CollectLevelLabels();
  void WireRefresh();
  void AskForVideo();
  void LoadButtons();
  void LoadLearnedIcons();
  void ShowRow(const std::vector<engine::Image*>& icons, const std::vector<engine::Label*>& labels,
               const std::vector<SkillName>& learned);
  void OnPick();

  std::vector<engine::Label*> atkLevels_;
  std::vector<engine::Label*> buffLevels_;
  bool labelsCollected_ = false;
  bool refreshWired_ = false;
  RewardedAdService* rewardedAds_ = nullptr;
  int pendingPicks_ = 0;
};

}  // namespace swarmbreak
