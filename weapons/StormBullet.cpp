/*
 * Moves a storm in a straight line, bouncing it off the screen edges. The skill calls Init after
 * the spawn to set heading and speed; from then on each FixedUpdate runs Reflect first, which may
 * turn the storm or have its skill replace it, and then moves it. The level-up listener keeps the
 * speed current and lives from OnSpawned to OnDespawned, with OnDestroy as the other way out.
 */
#include "weapons/StormBullet.h"

#include <cmath>

#include "battle/MainCharacter.h"
#include "common/EventDispatcher.h"
#include "common/Extensions.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "weapons/BulletStats.h"
#include "weapons/ScreenBounce.h"
#include "weapons/SkillStorm.h"

namespace swarmbreak {

void StormBullet::Fields(engine::FieldList<StormBullet>& f) {
  f.Include<BulletBase>()
      .Field("cdReflect", &StormBullet::cdReflect)
      .Field("removeDistance", &StormBullet::removeDistance);
}

void StormBullet::OnSpawned() {
  BulletBase::OnSpawned();
  // A pooled storm still holds its last life's values; an old edge left here would make the new
  // storm ignore its first bounce there.
  lastEdge = EdgeScreenType::NONE;
  lastTimeReflect = 0;
  EventDispatcher::Instance().RegisterListener(EventID::SKILL_LEVEL_UP_AFTER, this, &StormBullet::OnLevelupAnySkill);
}

void StormBullet::OnDespawned() {
  BulletBase::OnDespawned();
  EventDispatcher::Instance().RemoveListener(EventID::SKILL_LEVEL_UP_AFTER, this, &StormBullet::OnLevelupAnySkill);
}

void StormBullet::OnDestroy() { EventDispatcher::Instance().RemoveListeners(this); }

void StormBullet::Init(SkillBase* skill) {
  auto* storm = dynamic_cast<SkillStorm*>(skill);
  // Stays null for a skill that doesn't keep its storm near, which turns off the distance check in
  // Reflect.
  skillStorm = storm && storm->KeepsStormNear() ? storm : nullptr;
  BulletBase::Init(skill);
  direct = skill ? skill->mainDirect : engine::Vec3{};
  bulletSpeedReal = skill ? BulletStats::MoveSpeed(speed, *skill) : speed;
}

void StormBullet::OnLevelupAnySkill(engine::Component*, const EventParam&) {
  if (owner) bulletSpeedReal = BulletStats::MoveSpeed(speed, *owner);
}

void StormBullet::FixedUpdate() {
  Reflect();
  // A storm without a heading is sent left and starts moving on the next step.
  if (direct.xy().SqrMagnitude() == 0) {
    direct = {-1, 0, 0};
    return;
  }
  Extensions::MoveTransformWithPhysic(transform(), direct.xy(), bulletSpeedReal);
}

void StormBullet::Reflect() {
  // With cdReflect at 0.2, a bounce at time 10 puts off both the distance check and the next
  // bounce until 10.2.
  if (engine::Time::time() - cdReflect < lastTimeReflect) return;
  if (skillStorm && skillStorm->owner) {
    // The distance is the sum of both gaps, not a straight line: 10 across and 7 up makes 17, over
    // the default 16, though the storm is only about 12.2 away.
    const engine::Vec3 hero = skillStorm->owner->transform().position();
    const engine::Vec3 here = transform().position();
    // Re-creating the storm despawns this one.
    if (std::abs(hero.x - here.x) + std::abs(hero.y - here.y) > removeDistance) {
      skillStorm->RecreateStorm();
      return;
    }
  }
  const EdgeScreenType edge = Extensions::CheckTriggerEdgeScreen(transform());
  // The edge of the last bounce is ignored, so a storm still touching it after the wait isn't
  // turned back into it. Leaving the edge doesn't clear lastEdge; only a bounce off a different
  // one replaces it.
  if (edge == lastEdge || edge == EdgeScreenType::NONE) return;
  direct = ScreenBounce::Reflect(direct, edge);
  lastTimeReflect = engine::Time::time();
  direct = ScreenBounce::NudgeRoamer(direct);
  lastEdge = edge;
}

}  // namespace swarmbreak
