/*
 * Turns each learn into a higher skill level, an entry in the run's record and, for a passive, a
 * bonus. Awake settles the container and builds the skills, Init indexes them in dictSkill, and
 * later calls look them up there, so a learn before Init finds nothing and is only logged. Learns
 * come from the level-up event or from direct calls and share one path, LearnSkill.
 */
#include "battle/SkillHandle.h"

#include <string>
#include <vector>

#include "battle/ICharacterSkill.h"
#include "battle/MainCharacter.h"
#include "common/EventDispatcher.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/templates/Template.h"
#include "engine/platform/WallClock.h"  // GameData owns one; its header only names it
#include "engine/storage/KeyValueStore.h"
#include "progression/GameData.h"
#include "progression/PlayerTempData.h"

namespace swarmbreak {
namespace {
// Null when the game data, its static part or the record is absent; callers read that as a skill
// without a record.
const SkillData* SkillRecord(SkillName type) {
  GameData* data = GameData::Instance();
  return data && data->staticData ? data->staticData->skillsData.GetSkill(type) : nullptr;
}
}  // namespace

void SkillHandle::Fields(engine::FieldList<SkillHandle>& f) {
  f.Field("containerSkill", &SkillHandle::containerSkill).Field("prefabSkills", &SkillHandle::prefabSkills);
}

void SkillHandle::Awake() {
  // The run's learns are recorded with the player, unless a test gave its own record.
  if (!RunProgress && GameData::Exists())
    if (GameData* data = GameData::Instance(); data->playerData) {
      // A borrowed raw pointer in a static shared by all handles; the flag remembers that this
      // handle set it.
      RunProgress = data->playerData->tempData.get();
      borrowsPlayerProgress_ = true;
    }
  // Must be settled before the skills are instantiated under it, and before Init, which searches
  // it unchecked.
  if (!containerSkill) containerSkill = &entity();
  if (prefabSkills.empty()) return;
  if (const engine::Template* skills = prefabSkills.get()) skills->Instantiate(world(), containerSkill);
}

void SkillHandle::OnDestroy() {
  // Clears only what Awake borrowed; a record supplied from outside stays in place.
  if (borrowsPlayerProgress_) RunProgress = nullptr;
}

void SkillHandle::OnEnable() {
  EventDispatcher::Instance().RegisterListener(EventID::CHARACTER_SELECT_SKILL_LEVELUP, this,
                                               &SkillHandle::OnSelectSkill);
}

void SkillHandle::OnDisable() {
  EventDispatcher::Instance().RemoveListener(EventID::CHARACTER_SELECT_SKILL_LEVELUP, this,
                                             &SkillHandle::OnSelectSkill);
}

void SkillHandle::OnSelectSkill(engine::Component*, const EventParam& param) {
  if (const auto* skill = std::get_if<SkillName>(&param)) LearnSkill(*skill, false);
}

void SkillHandle::Init(MainCharacter* hero) {
  mainCharacter = hero;
  dictSkill.clear();
  std::vector<ICharacterSkill*> skills;
  containerSkill->GetComponentsInChildren(skills, true);
  for (ICharacterSkill* skill : skills) {
    skill->Init(hero);
    const SkillName name = skill->GetSkillName();
    // The second skill of a name has already had its Init, but no lookup here will reach it.
    if (!dictSkill.try_emplace(name, skill).second)
      engine::Log::Error("The hero holds two skills named " + std::string(ToString(name)) + "; the first one counts");
  }
  // Level-ups offer only what this container can hold.
  if (RunProgress) {
    std::vector<SkillName> available;
    for (const auto& [name, skill] : dictSkill) available.push_back(name);
    RunProgress->RefreshSkillAvailable(std::move(available));
  }
}

void SkillHandle::LogMissing(SkillName type) {
  engine::Log::Error(std::string(MissingSkillMessage) + std::string(ToString(type)));
}

ICharacterSkill* SkillHandle::GetSkill(SkillName type) {
  const auto it = dictSkill.find(type);
  if (it != dictSkill.end()) return it->second;
  LogMissing(type);
  return nullptr;
}

void SkillHandle::LearnSkill(SkillName type, bool) {
  const auto it = dictSkill.find(type);
  if (it == dictSkill.end()) return LogMissing(type);
  ICharacterSkill& skill = *it->second;
  // The order matters: required skills stop before the evolution rises, the passive's value is
  // asked for after LevelUp, and the event goes out last so listeners find the learn complete.
  DisableRequirements(type);
  if (RunProgress) RunProgress->LearnSkill(type);
  skill.LevelUp();
  if (skill.IsPassiveSkill()) ApplyPassive(skill);
  EventDispatcher::Instance().PostEvent(EventID::SKILL_LEVEL_UP_AFTER, this, type);
}

int SkillHandle::TopLevel(SkillName type) {
  const SkillData* record = SkillRecord(type);
  // The fallback of 1 makes a skill without a record count as finished after its first level.
  return record ? record->maxLevel : 1;
}

void SkillHandle::LearnToTopLevel(SkillName type) {
  const auto it = dictSkill.find(type);
  if (it == dictSkill.end()) return LogMissing(type);
  const ICharacterSkill& skill = *it->second;
  // A weapon capped below its record stops rising; learning it further would
  // only count learns that change nothing.
  for (int level = skill.Level(); level < TopLevel(type); level = skill.Level()) {
    LearnSkill(type, false);
    // From level 2 with a top of 5 the loop learns three times. If a learn leaves the skill at 3,
    // that learn is still recorded and announced, and then the loop ends.
    if (skill.Level() == level) break;
  }
}

bool SkillHandle::IsAtTopLevel(SkillName type) const {
  const auto it = dictSkill.find(type);
  return it != dictSkill.end() && it->second->Level() >= TopLevel(type);
}

// An evolution consumes what it was built from: the base weapon and the
// passive it needed stop; the passive's bonus stays in the record.
void SkillHandle::DisableRequirements(SkillName evolved) {
  const SkillData* record = SkillRecord(evolved);
  // Only evolutions consume their requirements; for other skills the required ones keep running.
  if (!record || !record->evolved) return;
  for (const RequireLearn& require : record->requireLearns)
    if (const auto owned = dictSkill.find(require.requireSkill); owned != dictSkill.end())
      owned->second->SetDisable();
}

void SkillHandle::ApplyPassive(const ICharacterSkill& passive) {
  const float value = passive.GetBuffValue();
  // A heal is spent at once on the hero and leaves no lasting bonus in the stats.
  if (passive.GetBuff() == BuffType::HEAL) {
    if (mainCharacter) mainCharacter->Healing(value);
    return;
  }
  stats.SetBonus(passive.GetBuff(), value);
}

}  // namespace swarmbreak
