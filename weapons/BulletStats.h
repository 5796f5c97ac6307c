#pragma once

namespace swarmbreak {

class SkillBase;

// A weapon's shot numbers for its current level and the hero's bullet bonuses:
// the stat formulas fed with the skill's per-level factor and its owner's
// ratios (all ratios count as 1 while the skill has no container).
class BulletStats {
 public:
  static float MoveSpeed(float speedBase, const SkillBase& skill);
  static float MoveTime(float moveTime, const SkillBase& skill);
  static float Scale(const SkillBase& skill);
};

}  // namespace swarmbreak
