#pragma once
#include "enemies/BossCharacter.h"

namespace swarmbreak {

// A boss whose hit points and speed are its template's own.
class RobotBoss : public BossCharacter {
 public:
  void OnSpawned() override;
  static void Fields(engine::FieldList<RobotBoss>& f) { f.Include<BossCharacter>(); }
};

}  // namespace swarmbreak
