/*
 * Selection starts the animation and a timed routine together; the routine's end finishes the
 * behaviour, as the animation's end is ignored here.
 */
#include "enemies/IdleBehavior.h"

namespace swarmbreak {

void IdleBehavior::Fields(engine::FieldList<IdleBehavior>& f) {
  f.Include<EnemyBehavior>().Field("timeWait", &IdleBehavior::timeWait);
}

void IdleBehavior::Select(Report report) {
  EnemyBehavior::Select(std::move(report));
  PlayAnim(true);
  StartRoutine(Wait());
}

engine::Routine IdleBehavior::Wait() {
  co_await engine::WaitRealMs(static_cast<float>(timeWait));
  FinishBehavior();
}

}  // namespace swarmbreak
