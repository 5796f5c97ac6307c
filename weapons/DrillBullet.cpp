/*
 * Flies along a direction in the fixed step, turning at the screen edges until its lifetime runs
 * out. A pooled drill first has its bounce state cleared in OnSpawned, then Init takes the
 * direction from the skill. FixedUpdate calls Reflect before moving, so a turn counts in the same
 * step, and a subclass can override Reflect to change the bounce while keeping the motion.
 */
#include "weapons/DrillBullet.h"

#include "battle/SkillBase.h"
#include "common/Extensions.h"
#include "common/StringConst.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/Template.h"
#include "weapons/ScreenBounce.h"

namespace swarmbreak {

void DrillBullet::Fields(engine::FieldList<DrillBullet>& f) {
  f.Include<BulletBase>()
      .Field("isExplosion", &DrillBullet::isExplosion)
      .Field("prefabExplosion", &DrillBullet::prefabExplosion)
      .Field("lifeTime", &DrillBullet::lifeTime)
      .Field("cdReflect", &DrillBullet::cdReflect);
}

// A drill back from the pool forgets the edge it last bounced on in its
// previous life, or it could not bounce there first.
void DrillBullet::OnSpawned() {
  BulletBase::OnSpawned();
  lastEdge = EdgeScreenType::NONE;
  lastTimeReflect = 0;
}

void DrillBullet::Init(SkillBase* skill) {
  BulletBase::Init(skill);
  direct = skill ? skill->mainDirect : engine::Vec3{};
  lifeStartTime = engine::Time::time();
  isTrigger = true;
  PointAlongFlight();
}

void DrillBullet::Update() {
  // The age must exceed lifeTime: a drill set up at 12 with a lifeTime of 5 ends in the first
  // frame past 17.
  if (!isActive || engine::Time::time() - lifeStartTime <= lifeTime) return;
  isTrigger = false;
  DespawnThis();
}

void DrillBullet::FixedUpdate() {
  Reflect();
  if (direct.xy().SqrMagnitude() > 0) Extensions::MoveTransformWithPhysic(transform(), direct.xy(), curSpeed);
}

// After a bounce at 10 with a cdReflect of 0.1, 10.05 still cools (9.95 < 10) and 10.2 does not.
bool DrillBullet::Cooling() const { return engine::Time::time() - cdReflect < lastTimeReflect; }

void DrillBullet::Reflect() {
  if (Cooling()) return;
  const EdgeScreenType edge = Extensions::CheckTriggerEdgeScreen(transform());
  // One edge cannot turn the drill twice in a row, so a drill still touching it is not sent back
  // into it.
  if (edge == lastEdge || edge == EdgeScreenType::NONE) return;
  direct = ScreenBounce::Reflect(direct, edge);
  Blast();
  lastTimeReflect = engine::Time::time();
  direct = ScreenBounce::NudgeDrill(direct, edge);
  lastEdge = edge;
  // Comes last because the nudge may have changed the direction after the reflection.
  PointAlongFlight();
}

void DrillBullet::Blast() {
  if (!isExplosion) return;
  if (const engine::Template* blast = prefabExplosion.get())
    world().System<engine::PoolManager>().Spawn(StringConst::POOL_BULLET_NAME, *blast, transform().position(), 0);
}

void DrillBullet::PointAlongFlight() {
  if (direct.xy().SqrMagnitude() > 0) transform().SetRight(direct.xy());
}

}  // namespace swarmbreak
