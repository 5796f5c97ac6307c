#pragma once
#include <deque>
#include <vector>

#include "enemies/TideLineBehavior.h"

namespace swarmbreak {

// Several tide lines in one go: each "mark" lays a line, each "fire" bursts
// the oldest line not yet fired.
class BossBehaviorTideBullet : public TideLineBehavior {
 public:
  static constexpr float BurstGap = 0.12f;

  void Select(Report action) override;
  void MarkTargetAction() override;
  void ShortAction() override;
  void FinishBehavior() override;

  static void Fields(engine::FieldList<BossBehaviorTideBullet>& f);

  int countBulletPerLine = 3;
  std::vector<std::vector<engine::Vec3>> linesPos;
  std::deque<engine::EntityRef> queueTfMark;
  int spawnLineCounter = 0;
};

}  // namespace swarmbreak
