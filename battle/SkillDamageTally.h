#pragma once
#include <algorithm>
#include <array>

#include "common/SkillEnums.h"

namespace swarmbreak {

// One slot per skill number, up to the highest in use.
constexpr int SkillDamageSlots() {
  int highest = 0;
  for (const auto& member : EnumMembers<SkillName>::list) highest = std::max(highest, static_cast<int>(member.value));
  return highest + 1;
}

// The hit points each skill has taken off monsters since the run began, for
// the run's summary. A fixed table indexed by the skill's number, so counting
// a hit never allocates.
class SkillDamageTally {
 public:
  static void Reset() { totals_.fill(0); }
  static void Add(SkillName skill, long long damage);
  static long long Of(SkillName skill);

 private:
  static inline std::array<long long, SkillDamageSlots()> totals_{};
};

}  // namespace swarmbreak
