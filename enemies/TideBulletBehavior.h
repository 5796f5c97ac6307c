#pragma once
#include <vector>

#include "enemies/TideLineBehavior.h"

namespace swarmbreak {

// One tide line: marks laid out towards the hero at selection, bursting one
// after the other on "fire". Only "fire" ends it.
class TideBulletBehavior : public TideLineBehavior {
 public:
  static constexpr float BurstGap = 0.15f;

  void Select(Report action) override;
  void ShortAction() override;
  void FinishBehavior() override;

  static void Fields(engine::FieldList<TideBulletBehavior>& f);

  int countBullet = 3;
  bool isAction = false;
  std::vector<engine::Vec3> arrayPos;
  std::vector<engine::EntityRef> tfMarks;
};

}  // namespace swarmbreak
