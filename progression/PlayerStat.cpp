/*
 * Adds four stat parts field by field into a fresh sum, leaving the parts themselves unchanged.
 */
#include "progression/PlayerStat.h"

#include <algorithm>

namespace swarmbreak {

PlayerStat PlayerStat::Total(const PlayerStat& a, const PlayerStat& b, const PlayerStat& c, const PlayerStat& d) {
  PlayerStat sum;
  sum.hp = a.hp + b.hp + c.hp + d.hp;
  sum.atk = a.atk + b.atk + c.atk + d.atk;
  sum.def = a.def + b.def + c.def + d.def;
  // Rates of 60, 30, 20 and 0 add to 110 and are stored as 100.
  sum.critRate = std::min(a.critRate + b.critRate + c.critRate + d.critRate, 100);
  sum.critDamage = a.critDamage + b.critDamage + c.critDamage + d.critDamage;
  sum.moveSpeed = a.moveSpeed + b.moveSpeed + c.moveSpeed + d.moveSpeed;
  return sum;
}

}  // namespace swarmbreak
