#pragma once

namespace swarmbreak {

// Makes the wave spawner, the gift box spawner and the breakable box known
// to templates: "SpawnerManager", "GiftBoxSpawner", "BoxUnit".
void RegisterSpawnerComponents();

}  // namespace swarmbreak
