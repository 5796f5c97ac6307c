#pragma once
#include <string>
#include <vector>

namespace engine {
class Template;
class World;
}  // namespace engine

namespace swarmbreak {

class SkillsStaticData;

// The content check's look at the level-up offers: every skill record the
// chooser can offer must have a skill in the hero's container that acts: a
// weapon (whose own authoring the weapon check looks at), or a passive with a
// bonus. The container is the one `hero`'s skill holder
// names; it is built in `scratch` and never started.
std::vector<std::string> CheckOfferedSkills(const SkillsStaticData& skills, const engine::Template& hero,
                                            engine::World& scratch);

}  // namespace swarmbreak
