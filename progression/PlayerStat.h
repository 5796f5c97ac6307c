#pragma once

namespace swarmbreak {

// One part of the hero's stats (its base, its equipment, a bonus) or their sum.
struct PlayerStat {
  int hp = 0;
  int atk = 0;
  int def = 0;
  int critRate = 0;      // percent
  float critDamage = 0;  // multiplier
  float moveSpeed = 0;   // units per second

  // Field by field; a chance above 100 % is no better than 100 %, so the sum
  // of several parts caps its critical rate there.
  static PlayerStat Total(const PlayerStat& a, const PlayerStat& b, const PlayerStat& c, const PlayerStat& d);

  bool operator==(const PlayerStat&) const = default;
};

}  // namespace swarmbreak
