#pragma once
#include <string>

namespace swarmbreak {

// A fresh random GUID in its 36-character text form (version 4). Drawn from its
// own generator so that making ids never shifts the game's seeded draws.
std::string NewGuid();

}  // namespace swarmbreak
