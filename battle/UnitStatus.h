#pragma once
#include "engine/templates/FieldList.h"

namespace swarmbreak {

// The base stats of one unit, authored on its template; the hero's are
// overwritten from the run's stat record when the run starts.
struct UnitStatus {
  int HitPoint = 0;        // maximum hit points before bonuses
  int Attack = 0;          // attack before bonuses
  int CriticalChance = 0;  // percent, 0 to 100
  float CriticalDamage = 0;  // damage multiplier of a critical hit
  int Defense = 0;         // carried from the hero's stats; no damage step reads it
  float MoveSpeed = 0;     // world units per second

  static void Fields(engine::FieldList<UnitStatus>& f) {
    f.Field("HitPoint", &UnitStatus::HitPoint)
        .Field("Attack", &UnitStatus::Attack)
        .Field("CriticalChance", &UnitStatus::CriticalChance)
        .Field("CriticalDamage", &UnitStatus::CriticalDamage)
        .Field("Defense", &UnitStatus::Defense)
        .Field("MoveSpeed", &UnitStatus::MoveSpeed);
  }
};

}  // namespace swarmbreak
