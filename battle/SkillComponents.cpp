/*
 * Registers the skill components by name and fills the static hooks through which MainCharacter
 * and EnemyBase reach the skill container. The hooks find the SkillHandle afresh on each call and
 * do nothing, or return a default, when the hero has none. RegisterSkillComponents has to run
 * before a template names one of these components or a hook is used.
 */
#include "battle/SkillComponents.h"

#include "battle/EnemyBase.h"
#include "battle/ICharacterSkill.h"
#include "battle/MainCharacter.h"
#include "battle/PassiveSkill.h"
#include "battle/SkillHandle.h"
#include "battle/WeaponShower.h"
#include "engine/templates/ComponentRegistry.h"
#include "progression/GameDynamicData.h"

namespace swarmbreak {
namespace {
SkillHandle* SkillsOf(const MainCharacter& hero) { return hero.entity().GetComponent<SkillHandle>(); }

// Copied field by field, so a new bonus in SkillStatus reaches the hero only once it has a line
// here. ReduceTimeCoolDown is left out; SkillBase reads it straight from the stats.
MainCharacter::RunBonus BonusOf(const SkillStatus& stats) {
  MainCharacter::RunBonus bonus;
  bonus.HpRatio = stats.HpRatio;
  bonus.AttackRatio = stats.AttackRatio;
  bonus.MoveSpeedRatio = stats.MoveSpeedRatio;
  bonus.CriticalRate = stats.CriticalRate;
  bonus.ReduceDamage = stats.ReduceDamage;
  bonus.BonusExp = stats.BonusExp;
  bonus.BonusGold = stats.BonusGold;
  return bonus;
}

void ConnectHero() {
  MainCharacter::InitSkills = [](MainCharacter& hero) {
    if (SkillHandle* skills = SkillsOf(hero)) skills->Init(&hero);
  };
  MainCharacter::LearnInContainer = [](MainCharacter& hero, SkillName skill) {
    if (SkillHandle* skills = SkillsOf(hero)) skills->LearnSkill(skill, false);
  };
  MainCharacter::LearnToTopInContainer = [](MainCharacter& hero, SkillName skill) {
    if (SkillHandle* skills = SkillsOf(hero)) skills->LearnToTopLevel(skill);
  };
  MainCharacter::ReadRunBonus = [](const MainCharacter& hero) {
    const SkillHandle* skills = SkillsOf(hero);
    return skills ? BonusOf(skills->stats) : MainCharacter::RunBonus{};
  };
  // A hit names its skill; a skill the hero lacks is reported and hurts nobody.
  EnemyBase::FindHeroSkill = [](SkillName name) -> EnemyBase::SkillHit {
    MainCharacter* hero = GameDynamicData::mainCharacter;
    SkillHandle* skills = hero ? SkillsOf(*hero) : nullptr;
    ICharacterSkill* skill = skills ? skills->GetSkill(name) : nullptr;
    if (!skill) return {};
    // The returned function keeps a plain pointer to the skill, so it must not be called after
    // that skill is destroyed.
    return [skill, name](UnitBase& victim, float scale) { skill->InflictDamage(&victim, scale, name); };
  };
}
}  // namespace

void RegisterSkillComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Add<SkillHandle>("SkillHandle");
  registry.Add<PassiveSkill>("PassiveSkill");
  registry.Add<WeaponShower>("WeaponShower");
  ConnectHero();
}

}  // namespace swarmbreak
