#pragma once
#include <set>
#include <string>
#include <vector>

#include "progression/StaticData.h"

namespace swarmbreak {

// Cross-record faults that loading alone cannot see: skills named by other
// records that have no skill record, currency stacks without their bag item,
// rewards in currencies without a record, chapters out of sequence.
std::vector<std::string> CheckStaticDataReferences(const StaticData& data);

// Every text term the records name, for checking the language files.
std::set<std::string> TermsOfStaticData(const StaticData& data);

}  // namespace swarmbreak
