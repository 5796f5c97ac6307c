#pragma once
#include <set>
#include <string>
#include <vector>

#include "progression/StaticData.h"

namespace engine {
class TemplateLibrary;
}

namespace swarmbreak {

// Cross-record faults that loading alone cannot see: skills named by other
// records that have no skill record, currency stacks without their bag item,
// rewards in currencies without a record, chapters out of sequence.
std::vector<std::string> CheckStaticDataReferences(const StaticData& data);

// Every monster, boss and drop template the chapters name must exist in
// `templates`: a missing one would spawn nothing at its time in the battle.
std::vector<std::string> CheckStaticDataTemplates(const StaticData& data, const engine::TemplateLibrary& templates);

// Every text term the records name, for checking the language files.
std::set<std::string> TermsOfStaticData(const StaticData& data);

}  // namespace swarmbreak
