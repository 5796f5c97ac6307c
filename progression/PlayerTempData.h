#pragma once
#include <map>
#include <optional>
#include <vector>

#include "common/SkillEnums.h"
#include "progression/PlayerStat.h"

namespace swarmbreak {

class GameConfigData;
class SkillsStaticData;
struct SkillData;

// The run's own record of the skills learned: the level of each, the attack
// and support slots in learning order, and the weapons evolutions consumed;
// the hero's stats as the sum of their parts; and the level-up offer rolled
// from them. Never saved; cleared when a run starts.
class PlayerTempData {
 public:
  // The base stats start from the default tuning values.
  explicit PlayerTempData(const SkillsStaticData& skills);
  PlayerTempData(const SkillsStaticData& skills, const GameConfigData& config);

  // The hero's stats before equipment, from the tuning.
  static PlayerStat StartingStat(const GameConfigData& config);

  // Recomputed on every read, so equipment changes show at once.
  PlayerStat PlayerTotalStat() const { return PlayerStat::Total(baseStat, equipStat, buffStat, talentStat); }

  // Empties the skill record; the stat parts and the equipment's skills
  // belong to the equipment and stay.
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

  // The learned skills that can still rise a level, in learning order.
  std::vector<SkillName> GetSkillLearnedCanUpLevel() const;
  // Whether a level-up may offer the skill now.
  bool CheckConditionLearn(const SkillData& skillData) const;
  // Every skill record that may be offered, in catalogue order.
  std::vector<const SkillData*> GetSkillsCanLearn() const;
  // The skills the hero can hold in this run (its skill container's). Only
  // those are offered; until it is set every record may be.
  void RefreshSkillAvailable(std::vector<SkillName> available) { skillsAvailable_ = std::move(available); }
  // Up to three of the candidates, all equally likely; the meat alone when
  // nothing can be offered.
  std::vector<const SkillData*> GetRandom3SkillToLearn() const;

  PlayerStat baseStat;
  PlayerStat equipStat;
  PlayerStat buffStat;
  PlayerStat talentStat;

  std::vector<SkillName> equipSkills;
  std::vector<SkillName> equipBonusSkills;

  std::map<SkillName, int> dictSkill;
  std::vector<SkillName> listAttackSkill;
  std::vector<SkillName> listSupportSkill;
  std::vector<SkillName> listDeleteSkill;
  int maxSlotSkill = 6;

 private:
  bool IsFullyLevelled(const SkillData& skillData, const std::vector<SkillName>& slots) const;
  bool LacksFreeSlot(const SkillData& skillData, const std::vector<SkillName>& slots) const;
  bool MeetsRequirements(const SkillData& skillData) const;

  const SkillsStaticData* skills_;
  std::optional<std::vector<SkillName>> skillsAvailable_;
  std::vector<SkillName> learnOrder_;  // first learns, across both groups
};

}  // namespace swarmbreak
