#pragma once
#include <vector>

#include "battle/ICharacterSkill.h"
#include "engine/core/Component.h"
#include "engine/templates/FieldCodec.h"
#include "engine/templates/FieldList.h"

namespace swarmbreak {

// A passive bonus of the hero (more damage, a wider magnet, a heal...). It
// only counts its level; the skill container writes its value into the
// hero's bonus record after each learn.
class PassiveSkill : public engine::Component, public ICharacterSkill {
 public:
  int Level() const override { return curLevel; }
  SkillName GetSkillName() const override { return skillName; }
  SkillType GetSkillType() const override { return type; }
  BuffType GetBuff() const override { return buffType; }
  bool IsPassiveSkill() const override { return type == SkillType::PASSIVE; }
  // The bonus of the current level; the first one when fewer levels are
  // authored, and nothing before the first learn.
  float GetBuffValue() const override;
  void InflictDamage(UnitBase*, float, SkillName) override {}
  void Init(MainCharacter*) override {}
  // One level more, up to levelMax.
  void LevelUp() override;
  void SetDisable() override;

  static void Fields(engine::FieldList<PassiveSkill>& f);

  SkillName skillName = SkillName::NONE;
  SkillType type = SkillType::PASSIVE;  // not authored: a template names the component by "type"
  BuffType buffType = BuffType::NONE;
  std::vector<float> bonusValues;  // the bonus at each level, not an increment
  int curLevel = 0;
  int levelMax = 5;
};

}  // namespace swarmbreak
