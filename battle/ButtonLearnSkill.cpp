/*
 * Fills one offer button of the level-up chooser from the skill catalogue and the level the skill
 * has in the current run, and reports the tap. Init does all the drawing and binds the tap to
 * Select, which plays the click, announces the skill to the event dispatcher and then runs the
 * callback given to Init. The same button is filled again for later offers, so each step sets both
 * the shown and the hidden state instead of relying on what was there before.
 */
#include "battle/ButtonLearnSkill.h"

#include <algorithm>

#include "common/EventDispatcher.h"
#include "common/GameStaticData.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "battle/SkillHandle.h"
#include "progression/GameData.h"
#include "progression/PlayerTempData.h"
#include "shell/SoundController.h"

namespace swarmbreak {
namespace {

// Null as long as the game data or its static part is not there, so callers check before they look
// anything up.
const SkillsStaticData* SkillCatalogue() {
  GameData* data = GameData::Instance();
  return data && data->staticData ? &data->staticData->skillsData : nullptr;
}

// A skill counts as level 0, not yet learnt, when no run progress is set.
int RunLevel(SkillName skill) { return SkillHandle::RunProgress ? SkillHandle::RunProgress->GetLevelSkill(skill) : 0; }

void Show(engine::Entity* e, bool shown) {
  if (e) e->SetActive(shown);
}

}  // namespace

void ButtonLearnSkill::Fields(engine::FieldList<ButtonLearnSkill>& f) {
  f.Field("tmpSkillName", &ButtonLearnSkill::tmpSkillName).Field("tmpContent", &ButtonLearnSkill::tmpContent);
  f.Field("imgSkillIcon", &ButtonLearnSkill::imgSkillIcon).Field("imgEvols", &ButtonLearnSkill::imgEvols);
  f.Field("bgAttack", &ButtonLearnSkill::bgAttack).Field("bgSupport", &ButtonLearnSkill::bgSupport);
  f.Field("bgSupper", &ButtonLearnSkill::bgSupper);
  f.Field("goGroupStarNormal", &ButtonLearnSkill::goGroupStarNormal);
  f.Field("goGroupStarSupper", &ButtonLearnSkill::goGroupStarSupper);
}

// If one evolution needs A and B and another needs A and C, A yields B, C while B yields only A.
// Without a catalogue the list is empty.
std::vector<SkillName> ButtonLearnSkill::EvolutionPartners(SkillName skill) {
  std::vector<SkillName> partners;
  const SkillsStaticData* catalogue = SkillCatalogue();
  if (!catalogue) return partners;
  for (const SkillData* record : catalogue->Skills()) {
    if (!record->evolved) continue;
    const auto& needs = record->requireLearns;
    if (std::none_of(needs.begin(), needs.end(), [skill](const RequireLearn& r) { return r.requireSkill == skill; }))
      continue;
    for (const RequireLearn& need : needs)
      if (need.requireSkill != skill && std::find(partners.begin(), partners.end(), need.requireSkill) == partners.end())
        partners.push_back(need.requireSkill);
  }
  return partners;
}

void ButtonLearnSkill::Init(SkillName type, std::function<void()> actionSelectSkill) {
  skillType = type;
  ActionSelectSkill = std::move(actionSelectSkill);
  const SkillsStaticData* catalogue = SkillCatalogue();
  const SkillData* skill = catalogue ? catalogue->GetSkill(type) : nullptr;
  if (!skill) {
    engine::Log::Error("The skill chooser has no record of skill :" + std::string(ToString(type)));
    return;
  }
  const int level = RunLevel(type);
  ShowStars(skill->evolved, level);
  ShowBackground(*skill);
  ShowTexts(*skill, level);
  if (imgSkillIcon) imgSkillIcon->sprite = skill->spriteIcon;
  ShowEvolutionPartners();
  if (auto* button = entity().GetComponent<engine::Button>()) {
    // Without this, every refill would add another listener and a single tap would pick several
    // times.
    button->RemoveAllListeners();
    button->AddListener([this] { Select(); });
  }
}

void ButtonLearnSkill::ShowStars(bool evolved, int level) {
  Show(goGroupStarNormal, !evolved);
  Show(goGroupStarSupper, evolved);
  engine::Entity* row = evolved ? goGroupStarSupper : goGroupStarNormal;
  // The star list is rebuilt from the children of the row in use, since the normal and the evolved
  // row have their own stars. Level is the one held now and the index starts at 0, so a skill at
  // level 2 lights stars 0, 1 and 2: three stars for the third level.
  stars.clear();
  if (!row) return;
  for (engine::Entity* star : row->transform().children()) stars.push_back(star);
  // The stars light up to the level the pick leads to.
  for (int i = 0; i < static_cast<int>(stars.size()); ++i) stars[i]->SetActive(level >= i);
}

// The three conditions exclude each other, so exactly one background is on: evolution wins over
// the group, and any group other than ACTIVE counts as support.
void ButtonLearnSkill::ShowBackground(const SkillData& skill) {
  Show(bgSupper, skill.evolved);
  Show(bgAttack, !skill.evolved && skill.group == GroupSkill::ACTIVE);
  Show(bgSupport, !skill.evolved && skill.group != GroupSkill::ACTIVE);
}

void ButtonLearnSkill::ShowTexts(const SkillData& skill, int level) {
  if (tmpSkillName) tmpSkillName->SetTerm(skill.nameSkill);
  if (!tmpContent) return;
  // Indexed by the level held now, which gives the text of the next one: level 0 reads the first
  // entry. A level past the end of the list gives an empty text.
  std::string term = level < static_cast<int>(skill.descriptionsLevelup.size()) ? skill.descriptionsLevelup[level] : "";
  if (term.empty())
    tmpContent->SetText("");
  else
    tmpContent->SetTerm(term);
}

void ButtonLearnSkill::ShowEvolutionPartners() {
  const std::vector<SkillName> partners = EvolutionPartners(skillType);
  const SkillsStaticData* catalogue = SkillCatalogue();
  for (size_t i = 0; i < imgEvols.size(); ++i) {
    engine::Image* icon = imgEvols[i];
    if (!icon) continue;
    // Slots beyond the number of partners are switched off, and partners beyond the number of
    // slots are not shown.
    if (i >= partners.size()) {
      icon->entity().SetActive(false);
      continue;
    }
    const SkillName partner = partners[i];
    if (const SkillData* record = catalogue ? catalogue->GetSkill(partner) : nullptr) icon->sprite = record->spriteIcon;
    const auto& weapons = GameStaticData::SkillWeapons;
    const bool mainWeapon = std::find(weapons.begin(), weapons.end(), partner) != weapons.end();
    // A main weapon is only a partner the hero can use when it holds it.
    icon->entity().SetActive(!mainWeapon || RunLevel(partner) >= 1);
  }
}

void ButtonLearnSkill::Select() {
  SoundController::Instance()->PlaySound(SOUND_TYPE::UI_BUTTON_CLICK);
  EventDispatcher::Instance().PostEvent(EventID::CHARACTER_SELECT_SKILL_LEVELUP, this, skillType);
  // The pick may load a fresh offer into this very button, replacing the callback.
  const std::function<void()> action = ActionSelectSkill;
  if (action) action();
}

}  // namespace swarmbreak
