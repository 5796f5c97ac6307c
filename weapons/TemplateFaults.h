#pragma once
#include <string>
#include <vector>

#include "engine/templates/TemplateRef.h"

namespace swarmbreak {

// The authoring faults of a weapon's template fields, as "field: reason".
class TemplateFaults {
 public:
  // A template the weapon cannot act without.
  static void Needs(std::vector<std::string>& faults, const char* field, const engine::TemplateRef& shot);
  // Every entry of a per-level list of templates.
  static void NeedEach(std::vector<std::string>& faults, const char* field, const std::vector<engine::TemplateRef>& shots);
};

}  // namespace swarmbreak
