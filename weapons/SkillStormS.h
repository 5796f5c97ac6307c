#pragma once
#include <array>

#include "battle/SkillBase.h"
#include "engine/templates/TemplateRef.h"

namespace swarmbreak {

// The evolved storm's burst: eight shots at once, along the four axes and
// the four diagonals, each flying `lifeTimeBullet` seconds.
class SkillStormS : public SkillBase {
 public:
  void Awake() override;
  void Update() override;
  void CreateBullets() override;
  void OnLevelupAnySkill(engine::Component* sender, const EventParam& data) override;

  static void Fields(engine::FieldList<SkillStormS>& f);

  float timeRefresh = 5;
  engine::TemplateRef prefabBullet;
  float lifeTimeBullet = 1;
  float bulletSpeedOrigin = 5.5f;
  float bulletSpeedReal = 6;
  float bulletScaleReal = 1;
  std::array<engine::Vec2, 8> listDirect{{{0, 1}, {0, -1}, {1, 1}, {1, 0}, {1, -1}, {-1, 1}, {-1, 0}, {-1, -1}}};
};

}  // namespace swarmbreak
