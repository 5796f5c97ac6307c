#include "progression/PlayerTempData.h"

#include <algorithm>

#include "progression/SkillsStaticData.h"

namespace swarmbreak {
namespace {
void AddOnce(std::vector<SkillName>& list, SkillName skill) {
  if (std::find(list.begin(), list.end(), skill) == list.end()) list.push_back(skill);
}
}  // namespace

void PlayerTempData::Clear() {
  dictSkill.clear();
  listAttackSkill.clear();
  listSupportSkill.clear();
  listDeleteSkill.clear();
}

void PlayerTempData::LearnSkill(SkillName type) {
  ++dictSkill[type];
  const SkillData* record = skills_->GetSkill(type);
  if (!record) return;
  if (record->evolved)
    for (SkillName origin : record->originSkills) {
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

}  // namespace swarmbreak
