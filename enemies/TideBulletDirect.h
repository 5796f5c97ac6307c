#pragma once
#include "common/EnumText.h"

namespace swarmbreak {

// Which way a tide line runs from the boss.
#define SWARMBREAK_TIDE_BULLET_DIRECT_MEMBERS(X) X(NONE, 0) X(TARGET, 1) X(LINE_HORIZONTAL, 2) X(LINE_VERTICAL, 3)
SWARMBREAK_ENUM(TideBulletDirect, SWARMBREAK_TIDE_BULLET_DIRECT_MEMBERS)
#undef SWARMBREAK_TIDE_BULLET_DIRECT_MEMBERS

}  // namespace swarmbreak
