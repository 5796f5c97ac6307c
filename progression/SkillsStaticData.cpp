/*
 * Indexes the skill records by their type, so a second record for one skill is logged and dropped.
 */
#include "progression/SkillsStaticData.h"

#include "common/StringConst.h"

namespace swarmbreak {

void SkillsStaticData::Load(RecordSource& source) {
  for (auto& loaded : RecordKinds<SkillData>().Add<SkillData>("SkillData").Load(source, StringConst::PATH_SKILL_DATA)) {
    // Copied out first, because the move below takes the record away.
    const SkillName key = loaded.record->type;
    index_.Add(std::move(loaded), key, "type");
  }
}

std::vector<const SkillData*> SkillsStaticData::GetDefaultSkill() const {
  return {GetSkill(SkillName::DEFAULT_MEAT)};
}

}  // namespace swarmbreak
