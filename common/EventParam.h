#pragma once
#include <variant>

#include "common/ItemEnums.h"
#include "common/SkillEnums.h"

namespace swarmbreak {

// What an event carries: nothing, or one value of the kind its EventID names.
using EventParam = std::variant<std::monostate, int, float, SkillName, Currency, bool>;

}  // namespace swarmbreak
