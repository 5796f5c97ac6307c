#pragma once
#include "enemies/EnemyBehavior.h"

namespace swarmbreak {

// The boss stands and breathes between attacks; real time ends it, so the
// wait runs on through a pause.
class IdleBehavior : public EnemyBehavior {
 public:
  void Select(Report action) override;
  void AnimationState_End() override {}

  static void Fields(engine::FieldList<IdleBehavior>& f);

  int timeWait = 1500;  // milliseconds

 private:
  engine::Routine Wait();
};

}  // namespace swarmbreak
