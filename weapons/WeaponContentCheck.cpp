/*
 * Builds the skill set in a throwaway world, asks each weapon in it for its authoring faults, and
 * returns them prefixed with the file and entity they belong to.
 */
#include "weapons/WeaponContentCheck.h"

#include "battle/SkillBase.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/templates/BindContext.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateLibrary.h"

namespace swarmbreak {

std::vector<std::string> WeaponContentCheck::Faults(const std::string& resources) {
  std::vector<std::string> faults;
  const engine::Template* skills = engine::TemplateLibrary::Instance().Load(SkillSetPath);
  // A skill set that does not load is the template check's to report.
  if (!skills) return faults;
  const std::string file = resources + "/" + SkillSetPath + ".json";
  // A world of its own keeps the built weapons apart from any running game.
  engine::World scratch;
  engine::BindContext ctx(file, &engine::TemplateLibrary::Instance());
  engine::Entity* root = skills->BuildInactive(scratch, nullptr, ctx);
  std::vector<SkillBase*> weapons;
  // The tree was built inactive, so the search must take in inactive entities as well.
  root->GetComponentsInChildren(weapons, true);
  for (const SkillBase* weapon : weapons) {
    std::vector<std::string> own;
    weapon->ListAuthoringFaults(own);
    const std::string where = file + ": " + weapon->entity().name() + ": ";
    for (const std::string& fault : own) faults.push_back(where + fault);
  }
  // The weapon pointers die here; the faults survive because they were copied into strings.
  scratch.DestroyImmediate(root);
  return faults;
}

}  // namespace swarmbreak
