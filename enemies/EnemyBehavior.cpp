/*
 * Gives boss behaviours their shared machinery: selection and reporting, animation events turned
 * into hooks, and pooled projectiles with their flights. Init hands over the owner's id, Select
 * stores the report and marks the behaviour as running, and FinishBehavior clears that mark and
 * calls the report. Init has to come before the first throw, since projectiles are stamped with
 * the id held at that moment. All behaviours of a boss share one rig and one tween id, so
 * animation ends and tween kills reach across them.
 */
#include "enemies/EnemyBehavior.h"

#include <array>
#include <cstdint>

#include "common/StringConst.h"
#include "enemies/EnemyProjectile.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/Template.h"
#include "engine/tween/Tweens.h"

namespace swarmbreak {

void EnemyBehavior::Fields(engine::FieldList<EnemyBehavior>& f) { f.Field("animationName", &EnemyBehavior::animationName); }

void EnemyBehavior::Awake() {
  pool_ = &world().System<engine::PoolManager>().Get(StringConst::POOL_MONSTER_BULLET_NAME);
  isSelected = false;
  skeAnim = entity().GetComponentInChildren<engine::SkeletonAnimation>(true);
}

void EnemyBehavior::Start() { SubscribeAnimationEnd(); }

// A nonzero handle means already subscribed, so a repeated call adds no second listener. The
// listener also hears animations that other behaviours started; FinishBehavior ignores those while
// this one is not selected.
void EnemyBehavior::SubscribeAnimationEnd() {
  if (!skeAnim || endListener_) return;
  endListener_ = skeAnim->state().AddCompleteListener([this](engine::AnimationState::TrackEntry&) { AnimationState_End(); });
}

// The rig sits on a child of this entity: both go together, and the listener
// goes with the rig.
void EnemyBehavior::OnDestroy() { endListener_ = 0; }

void EnemyBehavior::AnimationState_End() {}

void EnemyBehavior::Init(ITurnFaceable* owner, ICanInvisible* invisible, int id) {
  turnFaceable = owner;
  canInvisible = invisible;
  monsterId = id;
}

void EnemyBehavior::SetupBullets(std::span<EnemyProjectile* const> enemyProjectiles) {
  for (EnemyProjectile* projectile : enemyProjectiles)
    if (projectile) projectile->Init(monsterId);
}

// Only records the selection; subclasses call this first and then start their animation. A report
// still held from before is replaced without being called.
void EnemyBehavior::Select(Report report) {
  action = std::move(report);
  isSelected = true;
}

void EnemyBehavior::PlayAnim(bool isLoop) {
  if (skeAnim) skeAnim->state().SetAnimation(0, animationName, isLoop);
}

void EnemyBehavior::FinishBehavior() {
  if (!isSelected) return;
  // Cleared before the report runs, so a call to FinishBehavior from inside the report stops at
  // the guard and FINISH is not sent twice.
  isSelected = false;
  if (action) action(EnemyBehaviorState::FINISH);
}

// Does not look at isSelected, so the caller must pass events only to the behaviour that is
// running.
bool EnemyBehavior::HandleAnimationEvent(std::string_view eventName) {
  if (eventName == "fire") ShortAction();
  else if (eventName == "start") StartLongAction();
  else if (eventName == "end") EndLongAction();
  else if (eventName == "mark") MarkTargetAction();
  else if (eventName == "unmark") UnmarkTargetAction();
  else return false;
  return true;
}

// Returns null when the template is unset, Awake has not yet found the pool, or the spawn fails,
// so callers must check the result.
engine::Entity* EnemyBehavior::SpawnFromPool(const engine::TemplateRef& prefab, engine::Vec3 at, float rotation,
                                             engine::Transform* parent) {
  const engine::Template* authored = prefab.get();
  if (!authored || !pool_) return nullptr;
  engine::Entity* spawned = world().System<engine::PoolManager>().Spawn(pool_->name(), *authored, at, rotation, parent);
  if (!spawned) return nullptr;
  // Stamped in the step that spawned it, before physics can run a contact.
  if (EnemyProjectile* projectile = spawned->GetComponent<EnemyProjectile>()) {
    EnemyProjectile* const tiles[] = {projectile};
    SetupBullets(tiles);
  }
  return spawned;
}

engine::Entity* EnemyBehavior::SpawnFromPool(const engine::TemplateRef& prefab, engine::Vec3 at) {
  const engine::Template* authored = prefab.get();
  return SpawnFromPool(prefab, at, authored ? authored->root().rotation : 0);
}

void EnemyBehavior::ReturnIfSpawned(engine::Entity* object) {
  if (object) ReturnIfSpawned(world(), object->ref());
}

// Does nothing if the entity no longer exists or is already back in the pool, so a flight's end
// and another return can both call it.
void EnemyBehavior::ReturnIfSpawned(engine::World& world, engine::EntityRef object) {
  engine::Entity* spawned = world.Resolve(object);
  if (!spawned) return;
  auto& pools = world.System<engine::PoolManager>();
  if (pools.IsSpawned(StringConst::POOL_MONSTER_BULLET_NAME, *spawned)) pools.Despawn(*spawned);
}

void EnemyBehavior::ReturnLater(engine::Entity& object, float seconds) {
  world().System<engine::PoolManager>().Despawn(object, seconds);
}

void EnemyBehavior::StraightShot(engine::Entity& object, engine::Vec3 from, engine::Vec3 direction, float life,
                                 float speed) {
  const engine::EntityRef shot = object.ref();
  // The end point is life times speed along the direction: 2 seconds at speed 5 is 10 units. A
  // zero direction leaves the object in place until its life runs out.
  engine::Tweens::Move(object.transform(), from + direction * (life * speed), life)
      .SetEase(engine::Ease::Linear)
      .OnComplete([&battle = world(), shot] { ReturnIfSpawned(battle, shot); });
}

engine::Entity* EnemyBehavior::Hero() const { return world().FindWithTag(StringConst::TAG_PLAYER); }

// With no hero the boss's own position stands in, so aimed throws land on the boss.
engine::Vec3 EnemyBehavior::HeroPosition() const {
  engine::Entity* hero = Hero();
  return hero ? hero->transform().position() : transform().position();
}

// Taken from the entity's address, so behaviours on the same boss get the same id and each can
// stop a move another began.
engine::TweenId EnemyBehavior::BossTweenId() const { return reinterpret_cast<uintptr_t>(&entity()); }

// The length includes z, so points at different depths give an x and y part shorter than 1. A gap
// of (3, 4, 0) has length 5 and gives (0.6, 0.8, 0).
engine::Vec3 EnemyBehavior::Direction(engine::Vec3 from, engine::Vec3 to) {
  const engine::Vec3 d = to - from;
  const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  if (length <= 0.00001f) return {};
  return d * (1 / length);
}

std::span<const engine::Vec3> EnemyBehavior::Direct8() {
  // Built on the first call and kept for the whole run, so the returned span stays valid.
  // Normalising turns (1, 1) into about (0.707, 0.707), so diagonal shots are no faster than
  // straight ones.
  static const std::array<engine::Vec3, 8> directions = [] {
    const std::array<engine::Vec3, 8> raw = {engine::Vec3(0, -1), engine::Vec3(0, 1),  engine::Vec3(1, 1),
                                             engine::Vec3(1, 0),  engine::Vec3(1, -1), engine::Vec3(-1, -1),
                                             engine::Vec3(-1, 1), engine::Vec3(-1, 0)};
    std::array<engine::Vec3, 8> out{};
    for (size_t i = 0; i < raw.size(); ++i) out[i] = Direction({}, raw[i]);
    return out;
  }();
  return directions;
}

}  // namespace swarmbreak
