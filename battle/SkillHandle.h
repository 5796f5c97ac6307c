#pragma once
#include <map>
#include <string_view>

#include "battle/SkillStatus.h"
#include "common/EventParam.h"
#include "engine/core/Component.h"
#include "engine/templates/FieldCodec.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRef.h"

namespace engine {
class Entity;
}

namespace swarmbreak {

class ICharacterSkill;
class MainCharacter;
class PlayerTempData;

// The hero's skills: every skill of the game waits as an entity under
// `containerSkill` from the start, and learning one is the single way to gain
// or raise it. The container also holds the run bonuses (`stats`) that the
// passive skills write and the stat formulas read.
class SkillHandle : public engine::Component {
 public:
  static constexpr std::string_view MissingSkillMessage = "Player doesn't have Skill :";

  // Where the run's skill progression records each learn; the player data's
  // when it keeps one. Without it, learns are not recorded.
  static inline PlayerTempData* RunProgress = nullptr;

  // Builds the authored skill set under the container.
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;

  // The run starts: every skill under the container, active or not, is
  // started for the hero and entered under its name.
  void Init(MainCharacter* mainCharacter);
  // The skill, or null after logging that the hero lacks it.
  ICharacterSkill* GetSkill(SkillName type);
  // Gains or raises a skill: an evolution first stops the skills it needs,
  // the learn is recorded, the skill levels up, a passive's bonus is applied,
  // and everyone hears SKILL_LEVEL_UP_AFTER. `isMain` is carried, not used.
  void LearnSkill(SkillName type, bool isMain);
  // Learns the skill until it stands at the top level of its record (once
  // when it has no record); a skill already there learns nothing more.
  void LearnToTopLevel(SkillName type);
  // Whether the hero holds the skill at the top level of its record.
  bool IsAtTopLevel(SkillName type) const;

  static void Fields(engine::FieldList<SkillHandle>& f);

  SkillStatus stats;
  std::map<SkillName, ICharacterSkill*> dictSkill;
  engine::Entity* containerSkill = nullptr;  // this entity when not authored
  // The hero's skill set, instantiated under the container when authored.
  engine::TemplateRef prefabSkills;
  MainCharacter* mainCharacter = nullptr;

 private:
  bool borrowsPlayerProgress_ = false;  // RunProgress points at the player's record
  void OnSelectSkill(engine::Component* sender, const EventParam& param);
  void DisableRequirements(SkillName evolved);
  void ApplyPassive(const ICharacterSkill& passive);
  static void LogMissing(SkillName type);
  static int TopLevel(SkillName type);
};

}  // namespace swarmbreak
