/*
 * Lays lines of marks and bursts them one point at a time. MarkTargetAction appends a line's
 * positions to linesPos and its marks to one queue shared by the lines; ShortAction takes the next
 * line by spawnLineCounter and schedules its bursts, then the finish.
 */
#include "enemies/BossBehaviorTideBullet.h"

#include "common/Extensions.h"
#include "enemies/ITurnFaceable.h"
#include "engine/core/World.h"

namespace swarmbreak {

void BossBehaviorTideBullet::Fields(engine::FieldList<BossBehaviorTideBullet>& f) {
  f.Include<TideLineBehavior>().Field("countBulletPerLine", &BossBehaviorTideBullet::countBulletPerLine);
}

// Lines are counted within the selection: the first "fire" of every use
// fires the first line marked in it.
void BossBehaviorTideBullet::Select(Report report) {
  linesPos.clear();
  spawnLineCounter = 0;
  EnemyBehavior::Select(std::move(report));
  if (turnFaceable) turnFaceable->TurnFaceToEnemy();
  PlayAnim(false);
}

void BossBehaviorTideBullet::MarkTargetAction() {
  std::vector<engine::Vec3> positions;
  std::vector<engine::EntityRef> marks;
  LayLine(countBulletPerLine, positions, marks);
  linesPos.push_back(std::move(positions));
  for (engine::EntityRef mark : marks) queueTfMark.push_back(mark);
}

void BossBehaviorTideBullet::ShortAction() {
  if (turnFaceable) turnFaceable->TurnFaceToEnemy();
  if (spawnLineCounter >= static_cast<int>(linesPos.size())) return;
  const int line = spawnLineCounter++;
  const int count = static_cast<int>(linesPos[static_cast<size_t>(line)].size());
  // For a line of 3 the bursts are due 0.12, 0.24 and 0.36 s after the call.
  for (int i = 0; i < count; ++i)
    Extensions::StartDelayAction(*this, static_cast<float>(i + 1) * BurstGap, [this, line, i] {
      // The marks go in the order they were laid, the oldest first.
      if (!queueTfMark.empty()) {
        ReturnIfSpawned(queueTfMark.front());
        queueTfMark.pop_front();
      }
      // A new Select empties linesPos while bursts may still be waiting, so the line is looked up
      // by index when its turn comes.
      if (line < static_cast<int>(linesPos.size())) Burst(linesPos[static_cast<size_t>(line)][static_cast<size_t>(i)], i);
    });
  Extensions::StartDelayAction(*this, static_cast<float>(countBulletPerLine) * BurstGap, [this] { FinishBehavior(); });
}

void BossBehaviorTideBullet::FinishBehavior() {
  // Returns the marks still queued when a use ends early, as when the boss dies during the attack.
  for (engine::EntityRef mark : queueTfMark) ReturnIfSpawned(mark);
  queueTfMark.clear();
  EnemyBehavior::FinishBehavior();
}

}  // namespace swarmbreak
