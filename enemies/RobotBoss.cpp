#include "enemies/RobotBoss.h"

namespace swarmbreak {

void RobotBoss::OnSpawned() {
  BossCharacter::OnSpawned();
  Init();
  // Asking once reports a boss id the spawner has no attack for.
  if (GetAttackById) GetAttackById(id);
}

}  // namespace swarmbreak
