#pragma once
#include <vector>

#include "enemies/EnemyBehavior.h"
#include "enemies/TideBulletDirect.h"

namespace swarmbreak {

// What the two tide behaviours share: a line of marks laid out from the boss,
// each a step further and (when growing) bigger than the last, that turn into
// bursts one after the other.
class TideLineBehavior : public EnemyBehavior {
 public:
  static constexpr float BulletLife = 0.8f;

  static void Fields(engine::FieldList<TideLineBehavior>& f);

  engine::TemplateRef tfBullet;
  engine::TemplateRef tfMark;
  float distanceBullet = 1.5f;
  TideBulletDirect DirectType = TideBulletDirect::NONE;
  bool bulletGrowBigger = true;

 protected:
  // Sideways for a horizontal tide, else at the hero.
  engine::Vec3 GetDirect() const;
  // 1 + 0.4 i when the line grows, else 1.
  float TideScale(int i) const;
  // Lays `count` marks along the tide direction; their positions and marks
  // are appended to the two lists.
  void LayLine(int count, std::vector<engine::Vec3>& positions, std::vector<engine::EntityRef>& marks);
  // Element i of a line bursts at `at` and is gone 0.8 s later.
  void Burst(engine::Vec3 at, int i);

 private:
  engine::Entity* SpawnScaled(const engine::TemplateRef& prefab, engine::Vec3 at, int i);
};

}  // namespace swarmbreak
