#pragma once

namespace swarmbreak {

// Registers the bosses, their behaviours, cage and projectiles with the
// template loader.
void RegisterEnemyComponents();

}  // namespace swarmbreak
