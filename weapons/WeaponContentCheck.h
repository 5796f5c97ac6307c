#pragma once
#include <string>
#include <vector>

namespace swarmbreak {

// The content check's look at the hero's weapons as authored: the skill set
// is built, never started, and each weapon lists what it lacks, reported as
// "<file>: <skill entity>: <component>.<field>: <reason>".
class WeaponContentCheck {
 public:
  static constexpr const char* SkillSetPath = "Characters/Skills";

  // `resources` is the template folder the skill set's file is read from.
  static std::vector<std::string> Faults(const std::string& resources);
};

}  // namespace swarmbreak
