#pragma once

namespace swarmbreak {

// Makes the monster components known to templates: "MonsterBase",
// "MonsterSelfKill", "MonsterShoot1".
void RegisterMonsterComponents();

}  // namespace swarmbreak
