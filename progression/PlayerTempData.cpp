/*
 * Tracks the skills learned in a run and works out which ones a level-up may offer. LearnSkill
 * raises a level and files the skill into the slot lists; CheckConditionLearn reads those lists to
 * filter the catalogue for GetSkillsCanLearn, from which GetRandom3SkillToLearn draws. The
 * catalogue is held by pointer, so it must outlive this object.
 */
#include "progression/PlayerTempData.h"

#include <algorithm>
#include <utility>

#include "common/GameConfigData.h"
#include "engine/core/Random.h"
#include "progression/SkillsStaticData.h"

namespace swarmbreak {
namespace {
void AddOnce(std::vector<SkillName>& list, SkillName skill) {
  if (std::find(list.begin(), list.end(), skill) == list.end()) list.push_back(skill);
}

bool Holds(const std::vector<SkillName>& list, SkillName skill) {
  return std::find(list.begin(), list.end(), skill) != list.end();
}

}  // namespace

PlayerStat PlayerTempData::StartingStat(const GameConfigData& config) {
  PlayerStat stat;
  stat.hp = config.StartHp;
  stat.atk = config.StartAttack;
  stat.moveSpeed = config.StartMoveSpeed;
  stat.critDamage = config.StartCriticalDamage;
  stat.critRate = config.StartCriticalRate;
  return stat;
}

PlayerTempData::PlayerTempData(const SkillsStaticData& skills) : PlayerTempData(skills, GameConfigData()) {}

PlayerTempData::PlayerTempData(const SkillsStaticData& skills, const GameConfigData& config)
    : baseStat(StartingStat(config)), skills_(&skills) {}

void PlayerTempData::Clear() {
  dictSkill.clear();
  listAttackSkill.clear();
  listSupportSkill.clear();
  listDeleteSkill.clear();
  // Must be emptied together with dictSkill: levels restart at 1, so a leftover entry would be
  // listed twice after relearning.
  learnOrder_.clear();
}

void PlayerTempData::LearnSkill(SkillName type) {
  // A missing entry starts at 0, so exactly the first learn yields 1. This runs before the record
  // lookup, so a skill without a record still gains a level but takes no slot.
  if (++dictSkill[type] == 1) learnOrder_.push_back(type);
  const SkillData* record = skills_->GetSkill(type);
  if (!record) return;
  if (record->evolved)
    for (SkillName origin : record->originSkills) {
      // The replaced weapons leave before the evolution is added, so six full slots drop to five
      // and return to six. Their levels stay in dictSkill.
      std::erase(listAttackSkill, origin);
      listDeleteSkill.push_back(origin);
    }
  if (record->group == GroupSkill::PASSIVE) AddOnce(listSupportSkill, type);
  if (record->group == GroupSkill::ACTIVE) AddOnce(listAttackSkill, type);
}

int PlayerTempData::GetLevelSkill(SkillName type) const {
  const auto it = dictSkill.find(type);
  return it == dictSkill.end() ? 0 : it->second;
}

std::vector<SkillName> PlayerTempData::GetSkillLearnedCanUpLevel() const {
  std::vector<SkillName> open;
  for (SkillName skill : learnOrder_) {
    const SkillData* record = skills_->GetSkill(skill);
    if (record && GetLevelSkill(skill) < record->maxLevel) open.push_back(skill);
  }
  return open;
}

bool PlayerTempData::IsFullyLevelled(const SkillData& skillData, const std::vector<SkillName>& slots) const {
  return Holds(slots, skillData.type) && GetLevelSkill(skillData.type) >= skillData.maxLevel;
}

// An evolution needs no slot of its own: it takes the one of the weapon it replaces.
bool PlayerTempData::LacksFreeSlot(const SkillData& skillData, const std::vector<SkillName>& slots) const {
  // With six slots taken, a new ordinary skill is refused, while one already held can still level
  // up.
  return !Holds(slots, skillData.type) && !skillData.evolved && static_cast<int>(slots.size()) >= maxSlotSkill;
}

bool PlayerTempData::MeetsRequirements(const SkillData& skillData) const {
  return std::all_of(skillData.requireLearns.begin(), skillData.requireLearns.end(), [this](const RequireLearn& need) {
    // An unlearned skill counts as level 0; an empty requirement list passes.
    return GetLevelSkill(need.requireSkill) >= need.requirelevel;
  });
}

bool PlayerTempData::CheckConditionLearn(const SkillData& skillData) const {
  // Any group other than ACTIVE is measured against the support slots.
  const auto& slots = skillData.group == GroupSkill::ACTIVE ? listAttackSkill : listSupportSkill;
  if (IsFullyLevelled(skillData, slots) || LacksFreeSlot(skillData, slots)) return false;
  if (skillData.type == SkillName::DEFAULT_MEAT || Holds(listDeleteSkill, skillData.type)) return false;
  return MeetsRequirements(skillData);
}

std::vector<const SkillData*> PlayerTempData::GetSkillsCanLearn() const {
  std::vector<const SkillData*> candidates;
  // An unset availability list lets every record through, but one set to empty blocks them all.
  for (const SkillData* record : skills_->Skills())
    if ((!skillsAvailable_ || Holds(*skillsAvailable_, record->type)) && CheckConditionLearn(*record))
      candidates.push_back(record);
  return candidates;
}

std::vector<const SkillData*> PlayerTempData::GetRandom3SkillToLearn() const {
  std::vector<std::pair<float, const SkillData*>> keyed;
  // Each candidate gets one random key and the lowest three win, so no record is offered twice.
  // Keys 0.7, 0.2, 0.9, 0.4 offer the second, fourth and first candidates.
  for (const SkillData* record : GetSkillsCanLearn()) keyed.emplace_back(engine::Random::Value(), record);
  if (keyed.empty()) return skills_->GetDefaultSkill();
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<const SkillData*> offer;
  for (size_t i = 0; i < keyed.size() && i < 3; ++i) offer.push_back(keyed[i].second);
  return offer;
}

}  // namespace swarmbreak
