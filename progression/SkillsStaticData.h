#pragma once
#include <vector>

#include "common/SkillEnums.h"
#include "progression/RecordIndex.h"
#include "progression/SkillData.h"

namespace swarmbreak {

// Every skill record, by skill name and in load order (the level-up offer walks it).
class SkillsStaticData {
 public:
  void Load(RecordSource& source);

  // The record, or null without a word.
  const SkillData* GetSkill(SkillName type) const { return index_.Find(type); }
  // The offer made when nothing else can be offered: the meat alone.
  std::vector<const SkillData*> GetDefaultSkill() const;
  const std::vector<const SkillData*>& Skills() const { return index_.Records(); }

 private:
  RecordIndex<SkillName, SkillData> index_;
};

}  // namespace swarmbreak
