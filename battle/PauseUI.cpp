/*
 * Fills two rows of slots with the skills learned in the run each time the screen opens, and wires
 * the two buttons that leave it. Open reads the run through SkillHandle::RunProgress, which may be
 * null, and hands each list to ShowSkills. Both buttons set the time scale to 1 before they close
 * the screen or load the home scene.
 */
#include "battle/PauseUI.h"

#include <string>

#include "battle/ElementSkillLearned.h"
#include "battle/SkillHandle.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "progression/PlayerTempData.h"
#include "shell/SoundController.h"

namespace swarmbreak {

void PauseUI::Fields(engine::FieldList<PauseUI>& f) {
  f.Include<PopupUI>();
  f.Field("btnResume", &PauseUI::btnResume).Field("btnHome", &PauseUI::btnHome);
  f.Field("WeaponSkillElements", &PauseUI::WeaponSkillElements);
  f.Field("SupportSkillElements", &PauseUI::SupportSkillElements);
}

void PauseUI::Awake() {
  if (btnResume) btnResume->AddListener([this] { OnResume(); });
  if (btnHome) btnHome->AddListener([this] { OnHome(); });
}

void PauseUI::Open() {
  PopupUI::Open();
  isClose = false;
  // Stands in for both lists when there is no run, so ShowSkills still clears the slots.
  static const std::vector<SkillName> none;
  const PlayerTempData* run = SkillHandle::RunProgress;
  ShowSkills(WeaponSkillElements, run ? run->ListAttackSkill() : none);
  ShowSkills(SupportSkillElements, run ? run->ListSupportSkill() : none);
}

void PauseUI::Close() {
  PopupUI::Close();
  isClose = true;
}

void PauseUI::ShowSkills(const std::vector<ElementSkillLearned*>& slots, const std::vector<SkillName>& learned) {
  // Slots are hidden first, so a skill shown at an earlier opening does not linger.
  for (ElementSkillLearned* slot : slots)
    if (slot) slot->entity().SetActive(false);
  const PlayerTempData* run = SkillHandle::RunProgress;
  // Skill i goes to slot i; a null slot still uses up its index, and its skill is skipped.
  for (size_t i = 0; i < learned.size() && i < slots.size(); ++i)
    if (slots[i]) slots[i]->Init(learned[i], run ? run->GetLevelSkill(learned[i]) : 0);
}

void PauseUI::OnResume() {
  SoundController::Instance()->PlaySound(SOUND_TYPE::UI_BUTTON_CLICK);
  engine::Time::SetTimeScale(1);
  Close();
}

// The run is abandoned: nothing is granted or saved on the way out.
void PauseUI::OnHome() {
  SoundController::Instance()->PlaySound(SOUND_TYPE::UI_BUTTON_CLICK);
  engine::Time::SetTimeScale(1);
  world().scenes().LoadScene(std::string(SCENE_HOME));
}

}  // namespace swarmbreak
