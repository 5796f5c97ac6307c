/*
 * Runs a two-stage attack: turning a pointer towards the hero, then moving the boss along a fixed
 * line. The action methods set isAiming, isDash and directDash, and Update reads them to turn the
 * pointer or move the boss. The aim must be released before the boss can move, since
 * UnmarkTargetAction is what sets the direction.
 */
#include "enemies/BossBehaviorDash.h"

#include "engine/core/Clock.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace swarmbreak {

void BossBehaviorDash::Fields(engine::FieldList<BossBehaviorDash>& f) {
  f.Include<EnemyBehavior>()
      .Field("dashSpeed", &BossBehaviorDash::dashSpeed)
      .Field("prefabMarkTarget", &BossBehaviorDash::prefabMarkTarget)
      .Field("prefabBulletDash", &BossBehaviorDash::prefabBulletDash);
}

void BossBehaviorDash::Select(Report report) {
  isAiming = false;
  isDash = false;
  directDash = {};
  engine::Entity* hero = Hero();
  tfTarget = hero ? hero->ref() : engine::EntityRef{};
  EnemyBehavior::Select(std::move(report));
  PlayAnim(false);
}

void BossBehaviorDash::MarkTargetAction() {
  isAiming = true;
  engine::Entity* mark = SpawnFromPool(prefabMarkTarget, transform().position(), 0, &transform());
  tfMarkTarget = mark ? mark->ref() : engine::EntityRef{};
}

void BossBehaviorDash::UnmarkTargetAction() {
  if (engine::Entity* hero = world().Resolve(tfTarget)) {
    // The line is fixed here; a hero who moves afterwards can step off it.
    directDash = Direction(transform().position(), hero->transform().position());
    ReturnIfSpawned(tfMarkTarget);
    tfMarkTarget = {};
  }
  isAiming = false;
}

void BossBehaviorDash::StartLongAction() {
  isDash = true;
  engine::Entity* zone = SpawnFromPool(prefabBulletDash, transform().position(), 0, &transform());
  tfBulletDash = zone ? zone->ref() : engine::EntityRef{};
}

void BossBehaviorDash::EndLongAction() {
  isDash = false;
  ReturnIfSpawned(tfBulletDash);
}

void BossBehaviorDash::Update() {
  engine::Entity* hero = world().Resolve(tfTarget);
  engine::Entity* mark = world().Resolve(tfMarkTarget);
  if (hero && mark && isAiming) {
    const engine::Vec3 d = Direction(transform().position(), hero->transform().position());
    // Taking off 90 leaves the pointer unrotated for a hero straight above (angle 90) and turns it
    // to -90 for one to the right.
    if (d.x != 0 || d.y != 0) mark->transform().SetRotation(d.xy().Angle() - 90);
  }
  if (isDash && !isAiming && (directDash.x != 0 || directDash.y != 0)) {
    // Tuned per rendered frame, squared fixed step and all.
    const float f = engine::Time::fixedDeltaTime();
    // With a fixed step of 0.02 s, a dashSpeed of 500 and a direction of length 1, each Update
    // moves the boss 0.2 units.
    transform().SetPosition(transform().position() + engine::Vec3(directDash.x, directDash.y, 0) * (dashSpeed * f * f));
  }
}

// Every end of an animation of the rig stops a dash, whichever behaviour played it.
void BossBehaviorDash::AnimationState_End() {
  isDash = false;
  FinishBehavior();
}

}  // namespace swarmbreak
