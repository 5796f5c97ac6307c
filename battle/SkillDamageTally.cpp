/*
 * Sums damage per skill in one static table; writing and reading pass the same slot check.
 */
#include "battle/SkillDamageTally.h"

namespace swarmbreak {
namespace {
// Slot 0 and negative numbers never count, so neither reaches the index cast.
bool Counted(SkillName skill, size_t slots) {
  const int slot = static_cast<int>(skill);
  return slot > 0 && static_cast<size_t>(slot) < slots;
}
}  // namespace

void SkillDamageTally::Add(SkillName skill, long long damage) {
  if (Counted(skill, totals_.size()) && damage > 0) totals_[static_cast<size_t>(skill)] += damage;
}

long long SkillDamageTally::Of(SkillName skill) {
  return Counted(skill, totals_.size()) ? totals_[static_cast<size_t>(skill)] : 0;
}

}  // namespace swarmbreak
