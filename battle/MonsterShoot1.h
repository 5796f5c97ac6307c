#pragma once
#include "battle/MonsterBase.h"
#include "engine/core/Entity.h"
#include "engine/templates/TemplateRef.h"
#include "engine/tween/TweenId.h"

namespace swarmbreak {

// A monster that spits a straight shot along its walk every few seconds. The
// shot flies a fixed stretch and is taken back when it gets there; how it
// hurts the hero is the shot's own business.
class MonsterShoot1 : public MonsterBase {
 public:
  void OnSpawned() override;
  void OnDespawned() override;
  void Update() override;

  static void Fields(engine::FieldList<MonsterShoot1>& f);

  engine::TemplateRef prefabBullet;
  float bulletSpeed = 3;
  float bulletTimeLife = 1;
  // Game time of the last shot; a recycled monster keeps it.
  float timeRefreshShoot = 5;
  float timeIntervalShoot = 3;
  bool isShoot = false;
  // The latest shot only.
  engine::EntityRef tfBullet;

 private:
  void Shoot();
  void RemoveBullet();
  // Tags the shots' flights, the same for this monster across its spawns.
  engine::TweenId Identity() const;
};

}  // namespace swarmbreak
