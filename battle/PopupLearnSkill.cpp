/*
 * Offers skills on buttons, shows the ones already learned, and keeps the game stopped until the
 * picks owed are made. Open adds one pending pick, then fills the buttons from RollOffer and the
 * two icon rows from the run's progress. A pressed button leads to OnPick, which either rolls the
 * next offer or sets the time scale to 1 and closes. The refresh button asks the video service for
 * an ad, and the service's notice re-rolls the offer through OnRewardCollected. Label collection
 * and refresh wiring happen at the first opening, each guarded by a flag.
 */
#include "battle/PopupLearnSkill.h"

#include "battle/ButtonLearnSkill.h"
#include "battle/MainUI.h"
#include "battle/SkillHandle.h"
#include "common/Extensions.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/GameData.h"
#include "progression/PlayerTempData.h"
#include "shell/SoundController.h"
#include "store/RewardedAdService.h"

namespace swarmbreak {
namespace {

// The run's progression rolls the offer; without one, the default skill is offered.
std::vector<const SkillData*> RollOffer() {
  if (SkillHandle::RunProgress) return SkillHandle::RunProgress->GetRandom3SkillToLearn();
  GameData* data = GameData::Instance();
  // Without game data the offer is empty, and LoadButtons then hides the buttons.
  return data && data->staticData ? data->staticData->skillsData.GetDefaultSkill() : std::vector<const SkillData*>{};
}

}  // namespace

void PopupLearnSkill::Fields(engine::FieldList<PopupLearnSkill>& f) {
  f.Include<PopupUI>();
  f.Field("btnSkills", &PopupLearnSkill::btnSkills).Field("btnRefresh", &PopupLearnSkill::btnRefresh);
  f.Field("imgAtks", &PopupLearnSkill::imgAtks).Field("imgBuffs", &PopupLearnSkill::imgBuffs);
  f.Field("idReward", &PopupLearnSkill::idReward);
}

void PopupLearnSkill::Open() {
  // Has to come before LoadLearnedIcons, which writes the levels into these labels.
  if (!labelsCollected_) CollectLevelLabels();
  // Every level gained earns a pick, even when several come from one pick-up.
  ++pendingPicks_;
  PopupUI::Open();
  if (!refreshWired_) WireRefresh();
  if (btnRefresh) btnRefresh->entity().SetActive(true);
  LoadButtons();
  LoadLearnedIcons();
}

void PopupLearnSkill::OnDestroy() {
  if (rewardedAds_) rewardedAds_->collectRewards.Remove(this);
}

// The scene's video service is found the first time the chooser opens.
void PopupLearnSkill::WireRefresh() {
  // Set even when no service is found, so later openings do not add the listeners again; a second
  // one on the button would ask for the video twice per press.
  refreshWired_ = true;
  rewardedAds_ = world().FindObjectOfType<RewardedAdService>();
  if (rewardedAds_) rewardedAds_->collectRewards.Add(this, [this](int id) { OnRewardCollected(id); });
  if (btnRefresh) btnRefresh->AddListener([this] { AskForVideo(); });
}

void PopupLearnSkill::AskForVideo() {
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound(SOUND_TYPE::UI_BUTTON_CLICK);
  if (rewardedAds_) rewardedAds_->ShowRewardedAd(idReward);
}

void PopupLearnSkill::CollectLevelLabels() {
  labelsCollected_ = true;
  // A missing icon still adds a null entry, which keeps label i paired with icon i for ShowRow.
  for (engine::Image* icon : imgAtks) atkLevels_.push_back(icon ? icon->entity().GetComponentInChildren<engine::Label>(true) : nullptr);
  for (engine::Image* icon : imgBuffs) buffLevels_.push_back(icon ? icon->entity().GetComponentInChildren<engine::Label>(true) : nullptr);
}

void PopupLearnSkill::LoadButtons() {
  const std::vector<const SkillData*> offer = RollOffer();
  for (size_t i = 0; i < btnSkills.size(); ++i) {
    ButtonLearnSkill* button = btnSkills[i];
    if (!button) continue;
    // Offers pair with buttons by index: with two offers and three buttons, the third button is
    // hidden. A null offer hides its button too.
    const bool offered = i < offer.size() && offer[i];
    button->entity().SetActive(offered);
    if (offered) button->Init(offer[i]->type, [this] { OnPick(); });
  }
}

void PopupLearnSkill::LoadLearnedIcons() {
  const PlayerTempData* run = SkillHandle::RunProgress;
  static const std::vector<SkillName> none;
  ShowRow(imgAtks, atkLevels_, run ? run->ListAttackSkill() : none);
  ShowRow(imgBuffs, buffLevels_, run ? run->ListSupportSkill() : none);
}

void PopupLearnSkill::ShowRow(const std::vector<engine::Image*>& icons, const std::vector<engine::Label*>& labels,
                              const std::vector<SkillName>& learned) {
  for (engine::Image* icon : icons)
    if (icon) icon->entity().SetActive(false);
  GameData* data = GameData::Instance();
  const SkillsStaticData* catalogue = data && data->staticData ? &data->staticData->skillsData : nullptr;
  for (size_t i = 0; i < learned.size() && i < icons.size(); ++i) {
    if (!icons[i]) continue;
    icons[i]->entity().SetActive(true);
    // A skill missing from the catalogue still shows its icon, with the sprite it already had, and
    // its level.
    if (const SkillData* skill = catalogue ? catalogue->GetSkill(learned[i]) : nullptr) icons[i]->sprite = skill->spriteIcon;
    const int level = SkillHandle::RunProgress ? SkillHandle::RunProgress->GetLevelSkill(learned[i]) : 0;
    if (i < labels.size() && labels[i]) labels[i]->SetText(engine::Localization::Text(MainUI::TERM_LEVEL, MainUI::STR_LEVEL) + Extensions::ToShortString(level));
  }
}

void PopupLearnSkill::OnPick() {
  // Two levels gained together leave 2 here: the first pick drops it to 1 and rolls a new offer,
  // the second drops it to 0 and closes the chooser.
  if (pendingPicks_ > 0) --pendingPicks_;
  if (pendingPicks_ > 0) {
    LoadButtons();
    LoadLearnedIcons();
    return;
  }
  engine::Time::SetTimeScale(1);
  Close();
}

void PopupLearnSkill::OnRewardCollected(int id) {
  if (id != idReward || !entity().activeInHierarchy()) return;
  // The chooser is still open with a pick owed, so the game must stand still whatever the time
  // scale was when the notice came. The re-roll uses up no pending pick.
  engine::Time::SetTimeScale(0);
  LoadButtons();
}

}  // namespace swarmbreak
