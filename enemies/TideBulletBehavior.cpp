/*
 * Selection lays the line and stores positions and marks under matching indexes; the short action
 * then walks them by timers, swapping each mark for a burst, and a last timer finishes the
 * behaviour.
 */
#include "enemies/TideBulletBehavior.h"

#include "common/Extensions.h"
#include "enemies/ITurnFaceable.h"

namespace swarmbreak {

void TideBulletBehavior::Fields(engine::FieldList<TideBulletBehavior>& f) {
  f.Include<TideLineBehavior>().Field("countBullet", &TideBulletBehavior::countBullet);
}

void TideBulletBehavior::Select(Report report) {
  EnemyBehavior::Select(std::move(report));
  if (turnFaceable) turnFaceable->TurnFaceToEnemy();
  PlayAnim(false);
  arrayPos.clear();
  tfMarks.clear();
  LayLine(countBullet, arrayPos, tfMarks);
}

void TideBulletBehavior::ShortAction() {
  // A second call while the bursts are running would schedule the whole line again.
  if (isAction) return;
  if (turnFaceable) turnFaceable->TurnFaceToEnemy();
  isAction = true;
  for (int i = 0; i < static_cast<int>(arrayPos.size()); ++i)
    Extensions::StartDelayAction(*this, static_cast<float>(i + 1) * BurstGap, [this, i] {
      ReturnIfSpawned(tfMarks[static_cast<size_t>(i)]);
      Burst(arrayPos[static_cast<size_t>(i)], i);
    });
  // For three bullets the bursts come at 0.15, 0.3 and 0.45 seconds, with the finish due at 0.45.
  Extensions::StartDelayAction(*this, static_cast<float>(countBullet) * BurstGap, [this] { FinishBehavior(); });
}

void TideBulletBehavior::FinishBehavior() {
  // An early finish can leave marks that have not burst, so they are returned here.
  for (engine::EntityRef mark : tfMarks) ReturnIfSpawned(mark);
  EnemyBehavior::FinishBehavior();
  isAction = false;
}

}  // namespace swarmbreak
