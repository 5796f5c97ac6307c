/*
 * A spawned rocket is first carried by a tween to its activation point, and only then does
 * FixedUpdate take over and drive the body's velocity. Two flags hold the phase: isActive opens
 * the steering step, and isEndFollowTime stops the turning but not the flight. Despawning resets
 * both flags, the body and the tween, so that a pooled instance can start again.
 */
#include "enemies/RocketFollow.h"

#include <cstdint>

#include "common/Extensions.h"
#include "common/StringConst.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/Template.h"
#include "engine/tween/Tweens.h"

namespace swarmbreak {

void RocketFollow::Fields(engine::FieldList<RocketFollow>& f) {
  f.Include<MonsterBulletBase>()
      .Field("prefabExplosion", &RocketFollow::prefabExplosion)
      .Field("speed", &RocketFollow::speed)
      .Field("timeFollow", &RocketFollow::timeFollow)
      .Field("rotateSpeed", &RocketFollow::rotateSpeed)
      .Field("timeMoveToActivePoint", &RocketFollow::timeMoveToActivePoint)
      .Field("offsetPosActiveFollow", &RocketFollow::offsetPosActiveFollow);
}

void RocketFollow::Awake() { rigidbody = entity().GetComponent<engine::Rigidbody2D>(); }

// This replaces the base spawn work, so lifeTime and the collider delays play no part; the timers
// below set the rocket's life.
void RocketFollow::OnSpawned() {
  isSpawn = true;
  isActive = false;
  isEndFollowTime = false;
  engine::Entity* hero = world().FindWithTag(StringConst::TAG_PLAYER);
  target = hero ? hero->ref() : engine::EntityRef{};
  if (rigidbody) rigidbody->SetSimulated(true);
  Extensions::StartDelayAction(*this, timeFollow, [this] { isEndFollowTime = true; });
  // The clock runs from the spawn and includes the rise: with timeFollow 2 and a rise of 1, it
  // steers for about one second and is returned at 4.
  Extensions::StartDelayAction(*this, timeFollow + 2, [this] { Despawn(); });
  engine::Tweens::Move(transform(), transform().position() + offsetPosActiveFollow, timeMoveToActivePoint)
      .SetEase(engine::Ease::Linear)
      .SetId(reinterpret_cast<uintptr_t>(&entity()))
      .OnComplete([this] { isActive = true; });
}

// Bodies do not turn in our physics: the steering turns the rocket itself by
// the angular speed over the step.
void RocketFollow::FixedUpdate() {
  if (!isActive || !rigidbody) return;
  engine::Entity* hero = world().Resolve(target);
  // With the hero gone, this step only searches for a new one and leaves the velocity as it was.
  if (!hero) {
    engine::Entity* found = world().FindWithTag(StringConst::TAG_PLAYER);
    target = found ? found->ref() : engine::EntityRef{};
    return;
  }
  const float step = engine::Time::fixedDeltaTime();
  if (!isEndFollowTime) {
    const engine::Vec2 toHero = hero->transform().position().xy() - rigidbody->position();
    // A hero at the rocket's own position gives no direction; the zero vector then means no turn.
    const engine::Vec2 d = toHero.Magnitude() <= 0.00001f ? engine::Vec2{} : toHero.Normalized();
    const engine::Vec2 u = transform().up();
    // The cross product gives the side and strength of the turn: facing (0, 1) with the hero
    // towards (1, 0) it is 1, so a rotateSpeed of 200 gives -200, or -4 over a 0.02 second step.
    const float angularVelocity = -rotateSpeed * (d.x * u.y - d.y * u.x);
    transform().SetRotation(transform().rotation() + angularVelocity * step);
  }
  rigidbody->velocity = transform().up() * speed;
}

void RocketFollow::OnDespawned() {
  isActive = false;
  isEndFollowTime = false;
  if (rigidbody) {
    rigidbody->velocity = {};
    rigidbody->SetSimulated(false);
  }
  // A rocket returned during its rise would otherwise keep moving and be set active by the tween's
  // completion.
  engine::Tweens::Kill(reinterpret_cast<uintptr_t>(&entity()));
  MonsterBulletBase::OnDespawned();
}

void RocketFollow::AfterTrigger() {
  const engine::Template* effect = prefabExplosion.get();
  if (!effect) return;
  world().System<engine::PoolManager>().Spawn(StringConst::POOL_MONSTER_BULLET_NAME, *effect, transform().position(), 0);
}

}  // namespace swarmbreak
