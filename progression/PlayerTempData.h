#pragma once
#include <map>
#include <vector>

#include "common/SkillEnums.h"

namespace swarmbreak {

class SkillsStaticData;

// The run's own record of the skills learned: the level of each, the attack
// and support slots in learning order, and the weapons evolutions consumed.
// Never saved; cleared when a run starts.
class PlayerTempData {
 public:
  explicit PlayerTempData(const SkillsStaticData& skills) : skills_(&skills) {}

  void Clear();
  // Counts one learn of `type`: its level rises, an evolution moves the
  // weapons it replaces out of the attack slots, and a first learn takes a
  // slot of its group.
  void LearnSkill(SkillName type);
  // 0 when not learned in this run.
  int GetLevelSkill(SkillName type) const;

  const std::map<SkillName, int>& LearnedSkill() const { return dictSkill; }
  const std::vector<SkillName>& ListAttackSkill() const { return listAttackSkill; }
  const std::vector<SkillName>& ListSupportSkill() const { return listSupportSkill; }

  std::map<SkillName, int> dictSkill;
  std::vector<SkillName> listAttackSkill;
  std::vector<SkillName> listSupportSkill;
  std::vector<SkillName> listDeleteSkill;
  int maxSlotSkill = 6;

 private:
  const SkillsStaticData* skills_;
};

}  // namespace swarmbreak
