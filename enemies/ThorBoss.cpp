/*
 * Runs Init after the base spawn work, and at creation sets maximum and remaining hit points from
 * the same value.
 */
#include "enemies/ThorBoss.h"

#include "progression/GameDynamicData.h"

namespace swarmbreak {

void ThorBoss::OnSpawned() {
  BossCharacter::OnSpawned();
  Init();
}

void ThorBoss::OnCreate() {
  SetHpMax(GameDynamicData::hpMonster);
  SetHpRemaining(GameDynamicData::hpMonster);
  moveSpeed = moveSpeed * GameDynamicData::mSpeedMonster;
}

}  // namespace swarmbreak
