#pragma once

namespace swarmbreak {

// What a boss's behaviour reports to its owner. Behaviours report only FINISH;
// the other members are kept for the stored numbering.
enum class EnemyBehaviorState { NONE = 0, START_LONG_ACTION = 1, SHORT_ACTION = 2, END_LONG_ACTION = 3, FINISH = 4 };

}  // namespace swarmbreak
