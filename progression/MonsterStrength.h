#pragma once

namespace swarmbreak {

// The bounds of an authored monster's or boss's strength: hit points are at
// least one (a monster with none dies as it comes) and damage sums of many
// hits must stay far from the limits of a whole number; speeds are factors on
// the template's speed.
namespace MonsterStrength {
constexpr int kMostHp = 1'000'000'000;
constexpr int kMostAtk = 1'000'000'000;
constexpr float kFastest = 100;
constexpr float kLargest = 100;
constexpr float kSmallest = 0.05f;
// A boss comes within the longest chapter.
constexpr int kLatestSpawn = 24 * 60 * 60;
}  // namespace MonsterStrength

}  // namespace swarmbreak
