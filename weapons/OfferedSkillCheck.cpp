/*
 * Builds the hero's skill container as an inactive entity, indexes its weapons and its passives by
 * skill name, and looks each offered record up in the index that its group selects. Faults are
 * returned as text, in record order. When no container can be found, that is the single fault and
 * nothing is built. The indexes point into the built entity, so it is destroyed after the last
 * lookup.
 */
#include "weapons/OfferedSkillCheck.h"

#include <map>

#include "battle/PassiveSkill.h"
#include "battle/SkillBase.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/templates/BindContext.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateLibrary.h"
#include "progression/SkillsStaticData.h"

namespace swarmbreak {
namespace {

// The skill container named by the hero's skill holder.
const engine::Template* ContainerOf(const engine::Template& hero) {
  // Looks at the components of the root node alone, and the first SkillHandle decides: if its path
  // is absent or not a string, the result is null.
  for (const auto& component : hero.root().components) {
    if (component.type->name != "SkillHandle") continue;
    const auto path = component.fields.find("prefabSkills");
    if (path == component.fields.end() || !path->is_string()) return nullptr;
    return engine::TemplateLibrary::Instance().Load(path->get<std::string>());
  }
  return nullptr;
}

template <class Skill>
std::map<SkillName, const Skill*> ByName(engine::Entity& root) {
  std::vector<Skill*> found;
  root.GetComponentsInChildren(found, true);
  std::map<SkillName, const Skill*> byName;
  // emplace keeps the first skill found under a name, so a later duplicate is ignored and the
  // bonus check judges the first.
  for (const Skill* skill : found) byName.emplace(skill->skillName, skill);
  return byName;
}

}  // namespace

std::vector<std::string> CheckOfferedSkills(const SkillsStaticData& skills, const engine::Template& hero,
                                            engine::World& scratch) {
  std::vector<std::string> faults;
  const engine::Template* container = ContainerOf(hero);
  if (!container) {
    faults.push_back(hero.name() + ": SkillHandle.prefabSkills: no skill container, so no skill the chooser offers can act");
    return faults;
  }
  engine::BindContext ctx(container->name(), &engine::TemplateLibrary::Instance());
  engine::Entity* root = container->BuildInactive(scratch, nullptr, ctx);
  const auto weapons = ByName<SkillBase>(*root);
  const auto passives = ByName<PassiveSkill>(*root);
  for (const SkillData* record : skills.Skills()) {
    // The chooser never offers the meat: it is what comes when nothing else can.
    if (record->type == SkillName::DEFAULT_MEAT) continue;
    const std::string where = container->name() + ": " + std::string(ToString(record->type)) + ": ";
    // Any group other than ACTIVE falls through to the passive lookup below.
    if (record->group == GroupSkill::ACTIVE) {
      if (!weapons.contains(record->type))
        faults.push_back(where + "skillName: offered as a weapon, but the hero has no weapon of that name");
      continue;
    }
    // A passive needs both a buff type and at least one bonus value. The values themselves are not
    // looked at, so a list of zeros passes.
    const auto passive = passives.find(record->type);
    if (passive == passives.end())
      faults.push_back(where + "skillName: offered as a bonus, but the hero has no bonus of that name");
    else if (passive->second->buffType == BuffType::NONE || passive->second->bonusValues.empty())
      faults.push_back(where + "bonusValues: a bonus that raises nothing");
  }
  scratch.DestroyImmediate(root);
  return faults;
}

}  // namespace swarmbreak
