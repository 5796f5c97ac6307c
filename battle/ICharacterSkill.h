#pragma once
#include "common/SkillEnums.h"

namespace swarmbreak {

class MainCharacter;
class UnitBase;

// What every skill of the hero answers, weapon or passive bonus alike. The
// skill container learns, levels and looks skills up through it only.
class ICharacterSkill {
 public:
  virtual ~ICharacterSkill() = default;

  // 0 until first learned.
  virtual int Level() const = 0;
  virtual SkillName GetSkillName() const = 0;
  virtual SkillType GetSkillType() const = 0;
  // The bonus a passive gives; NONE for a weapon.
  virtual BuffType GetBuff() const = 0;
  virtual bool IsPassiveSkill() const = 0;
  // The bonus at the current level.
  virtual float GetBuffValue() const = 0;
  // One hit of this skill on `triggerTarget`, `scaleDamage` times its damage.
  virtual void InflictDamage(UnitBase* triggerTarget, float scaleDamage, SkillName skill) = 0;
  // The run starts: the skill now belongs to `owner`.
  virtual void Init(MainCharacter* owner) = 0;
  virtual void LevelUp() = 0;
  // Stops the skill for the rest of the run (an evolution consumed it).
  virtual void SetDisable() = 0;
};

}  // namespace swarmbreak
