#pragma once
#include "weapons/DrillBullet.h"

namespace swarmbreak {

class DrillSkill;

// A drill that never strays: once it is further than `removeDistance` from
// the hero (across plus up), its skill throws a whole fresh set from the hero.
class DrillBulletRespawn : public DrillBullet {
 public:
  void Init(SkillBase* owner) override;

  static void Fields(engine::FieldList<DrillBulletRespawn>& f);

  DrillSkill* skill = nullptr;
  float removeDistance = 12;

 protected:
  void Reflect() override;
};

}  // namespace swarmbreak
