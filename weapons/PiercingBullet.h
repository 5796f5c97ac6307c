#pragma once
#include "weapons/BulletBaseNew.h"

namespace swarmbreak {

// A shot that passes through `piercingCount` monsters and ends at the next
// one; without `isPiercing` it ends at its first contact.
class PiercingBullet : public BulletBaseNew {
 public:
  void OnSpawned() override;
  void OnTriggerEnter(engine::Collider& other) override;

  static void Fields(engine::FieldList<PiercingBullet>& f);

  int currPiercingCount = 0;
  bool isPiercing = false;
  int piercingCount = 0;
};

}  // namespace swarmbreak
