#pragma once
#include "common/EdgeScreenType.h"
#include "engine/templates/TemplateRef.h"
#include "weapons/BulletBase.h"

namespace swarmbreak {

// A drill: it bores straight through monsters (its tag hurts each one it
// enters), bounces off the edges of the visible screen, and ends after its
// lifetime or when its skill throws the next set. It moves in the fixed step.
class DrillBullet : public BulletBase {
 public:
  void OnSpawned() override;
  void Init(SkillBase* owner) override;
  void Update() override;
  void FixedUpdate() override;
  // A drill passes through whatever it touches.
  void OnTriggerEnter(engine::Collider&) override {}

  static void Fields(engine::FieldList<DrillBullet>& f);

  bool isExplosion = false;  // each bounce leaves a blast
  engine::TemplateRef prefabExplosion;
  engine::Vec3 direct;  // its length multiplies the speed
  float lifeTime = 5;
  float lifeStartTime = 0;
  bool isTrigger = false;
  float lastTimeReflect = 0;
  float cdReflect = 0.1f;  // the shortest time between two bounces
  EdgeScreenType lastEdge = EdgeScreenType::NONE;

 protected:
  virtual void Reflect();
  // Whether the bounce cool-down is still running.
  bool Cooling() const;
  void Blast();
  void PointAlongFlight();
};

}  // namespace swarmbreak
