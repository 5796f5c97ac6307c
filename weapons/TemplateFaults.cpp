/*
 * Appends a line for a template reference that resolves to nothing and adds nothing otherwise, so
 * one list can gather the faults of several fields.
 */
#include "weapons/TemplateFaults.h"

namespace swarmbreak {

void TemplateFaults::Needs(std::vector<std::string>& faults, const char* field, const engine::TemplateRef& shot) {
  if (!shot.get()) faults.push_back(std::string(field) + ": no template: the weapon would place nothing");
}

void TemplateFaults::NeedEach(std::vector<std::string>& faults, const char* field,
                              const std::vector<engine::TemplateRef>& shots) {
  // Indices count from zero; an empty list is no fault.
  for (size_t i = 0; i < shots.size(); ++i)
    if (!shots[i].get()) faults.push_back(std::string(field) + "[" + std::to_string(i) + "]: no template");
}

}  // namespace swarmbreak
