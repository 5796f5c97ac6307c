#pragma once
#include "battle/SkillBase.h"
#include "engine/core/Routine.h"
#include "engine/templates/TemplateRef.h"

namespace swarmbreak {

// Elemental rain: each attack drops its impacts one by one, 50 ms apart, at
// random points of a ring around the hero, 5 to 6 units out; the ring widens
// with the bullet scale. The fire rain and the ice rain are two of these.
class SkillElement : public SkillBase {
 public:
  static constexpr float DropGapMs = 50;

  void Awake() override;
  void Update() override;
  void OnLevelupAnySkill(engine::Component* sender, const EventParam& data) override;
  void CreateBullets() override;

  // A random point of the ring about `centre`.
  engine::Vec3 PointOnRing(engine::Vec3 centre) const;

  void ListAuthoringFaults(std::vector<std::string>& faults) const override;

  static void Fields(engine::FieldList<SkillElement>& f);

  engine::TemplateRef prefabBullet;
  float timeRefresh = 5;
  float curMinDistance = 5;
  float deltaDistance = 1;
  float MinDistance = 5;
  float DeltaDistance = 1;
  float bulletScaleReal = 1;

 private:
  static engine::Routine Rain(engine::World& world, engine::EntityRef self);
};

}  // namespace swarmbreak
