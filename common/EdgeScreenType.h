#pragma once
#include "common/EnumText.h"

namespace swarmbreak {

// The screen edge a bouncing shot has reached.
#define SWARMBREAK_EDGE_SCREEN_TYPE_MEMBERS(X) X(NONE, 0) X(TOP, 1) X(LEFT, 2) X(RIGHT, 3) X(BOTTOM, 4)
SWARMBREAK_ENUM(EdgeScreenType, SWARMBREAK_EDGE_SCREEN_TYPE_MEMBERS)
#undef SWARMBREAK_EDGE_SCREEN_TYPE_MEMBERS

}  // namespace swarmbreak
