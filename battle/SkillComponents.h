#pragma once

namespace swarmbreak {

// Makes the skill components known to templates ("SkillHandle",
// "PassiveSkill", "WeaponShower") and connects the hero to the skill
// container on its entity: the container starts with the hero, learns for it
// and supplies its run bonuses, and weapon hits on enemies go through it.
void RegisterSkillComponents();

}  // namespace swarmbreak
