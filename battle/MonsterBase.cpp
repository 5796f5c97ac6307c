#include "battle/MonsterBase.h"

#include <algorithm>
#include <cstdint>

#include "battle/LootDrop.h"
#include "battle/SpawnerManager.h"
#include "battle/ViewArea.h"
#include "common/EventDispatcher.h"
#include "common/GameConfigData.h"
#include "common/GameStaticData.h"
#include "common/StringConst.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/Template.h"
#include "engine/tween/Tweens.h"
#include "progression/GameDynamicData.h"

namespace swarmbreak {
namespace {

// How long the effect's particles take to play out; zero when it has none
// that end on their own (its other parts then decide when it goes).
float PlayOutSeconds(engine::Entity& effect) {
  // Kept from call to call: every death asks, and a steady battle frame
  // allocates nothing.
  static std::vector<engine::ParticleSystem*> systems;
  systems.clear();
  effect.GetComponentsInChildren(systems, true);
  float longest = 0;
  for (const engine::ParticleSystem* system : systems) {
    const engine::ParticleEffect* authored = system->emitter().effect();
    if (!authored || authored->loop) return 0;
    longest = std::max(longest, authored->duration + authored->lifetime.max);
  }
  return longest;
}

}  // namespace

void MonsterBase::Fields(engine::FieldList<MonsterBase>& f) {
  f.Include<EnemyBase>()
      .Field("isMiniBoss", &MonsterBase::isMiniBoss)
      .Field("intervalTime", &MonsterBase::intervalTime)
      .Field("spriteRenderer", &MonsterBase::spriteRenderer)
      .Field("isSqueezeSlight", &MonsterBase::isSqueezeSlight)
      .Field("ColorTint", &MonsterBase::ColorTint)
      .Field("ColorNormal", &MonsterBase::ColorNormal)
      .Field("prefabFxDeath", &MonsterBase::prefabFxDeath)
      .Field("isMoveSpeedVolatility", &MonsterBase::isMoveSpeedVolatility)
      .Field("multiplySpeedUp", &MonsterBase::multiplySpeedUp)
      .Field("timeUpSpeed", &MonsterBase::timeUpSpeed)
      .Field("timeNormalSpeed", &MonsterBase::timeNormalSpeed)
      .Field("offsetDrops", &MonsterBase::offsetDrops);
}

void MonsterBase::Awake() {
  EnemyBase::Awake();
  if (!spriteRenderer) spriteRenderer = entity().GetComponentInChildren<engine::SpriteRenderer>(true);
  originScale = transform().localScale();
  // Listening for the whole life of the instance, not per spawn: a monster that
  // dies at once under the bomb would otherwise leave the bus's list while the
  // bomb is being posted, and the next monster in the list would miss it.
  EventDispatcher::Instance().RegisterListener(EventID::CHARACTER_TAKE_BOMB, this, &MonsterBase::OnTakeBomb);
}

void MonsterBase::OnDestroy() { EventDispatcher::Instance().RemoveListeners(this); }

void MonsterBase::OnSpawned() {
  isDying = false;
  SetTint(ColorNormal);
  EnemyBase::OnSpawned();
  // The spawner's attack table names every kind it spawns; asking once here
  // reports a kind it forgot.
  if (GetAttackById) GetAttackById(id);
  EnableCollider();
  isSqueezing = false;
  squeeze = {0, -0.45f * originScale.y, 0};
  squeezeSlight = {0, -0.35f * originScale.y, 0};
  isSpawned = true;
}

void MonsterBase::OnDespawned() {
  isSpawned = false;
  // A squeeze cut short would leave the next spawn squashed.
  engine::Tweens::Kill(entity(), true);
  EnemyBase::OnDespawned();
}

void MonsterBase::Init() {
  EnemyBase::Init();
  SpawnerManager* spawner = Spawner();
  engine::Entity* hero = spawner ? spawner->MainCharacter() : nullptr;
  // The spawner knows the hero once it has looked; the same lookup serves before.
  SetTarget(hero ? hero : world().FindWithTag(StringConst::TAG_PLAYER));
  SetDropBoxes(spawner ? std::span<const DropBox>(spawner->GetDropBox(id)) : std::span<const DropBox>{});
}

SpawnerManager* MonsterBase::Spawner() const {
  // Asking for the instance makes one when there is none; only ask when the
  // battle has one.
  const bool present = SpawnerManager::Exists() || world().FindObjectOfType<SpawnerManager>();
  return present ? SpawnerManager::Instance() : nullptr;
}

void MonsterBase::OnCreate() {
  SetHpMax(GameDynamicData::hpMonster);
  SetHpRemaining(GameDynamicData::hpMonster);
  originMoveSpeed = unitStatus.MoveSpeed * GameDynamicData::mSpeedMonster;
  moveSpeed = originMoveSpeed;
}

void MonsterBase::SetTarget(engine::Entity* newTarget) { target = newTarget ? newTarget->ref() : engine::EntityRef{}; }

void MonsterBase::SetDropBoxes(std::span<const DropBox> dropBox) { dropBoxes = dropBox; }

engine::Entity* MonsterBase::Target() const { return world().Resolve(target); }

void MonsterBase::Update() {
  if (Target()) {
    TimerUpdateDirect();
    TimerUpdateMoveSpeed();
  }
  EnableCollider();
}

void MonsterBase::TimerUpdateDirect() {
  const float now = engine::Time::time();
  if (now - refreshTime <= intervalTime) return;
  refreshTime = now;
  UpdateDirect();
}

void MonsterBase::UpdateDirect() {
  engine::Entity* hero = Target();
  if (!hero) return;
  const engine::Vec2 toTarget = hero->transform().position().xy() - transform().position().xy();
  moveDirect = toTarget.Magnitude() < 0.00001f ? engine::Vec3() : engine::Vec3(toTarget.Normalized());
  // The art faces left; it turns round while the hero is to the right.
  if (spriteRenderer) {
    const bool faceRight = hero->transform().position().x > transform().position().x;
    if (spriteRenderer->flipX != faceRight) spriteRenderer->flipX = faceRight;
  }
}

void MonsterBase::TimerUpdateMoveSpeed() {
  if (!isMoveSpeedVolatility) return;
  const float now = engine::Time::time();
  const float phase = stateMoveUp ? timeUpSpeed : timeNormalSpeed;
  if (now - lastTimeChangeMoveSpeed <= phase) return;
  lastTimeChangeMoveSpeed = now;
  stateMoveUp = !stateMoveUp;
  moveSpeed = stateMoveUp ? multiplySpeedUp * moveSpeed : originMoveSpeed;
}

void MonsterBase::EnableCollider() {
  // Most of a large crowd is out of view and has never been seen: the
  // questions about the monster and the view come before the one that reads
  // the collider.
  if (colliderOn || !IsAlive() || isDying) return;
  engine::Entity* hero = Target();
  if (!hero || !ViewArea::IsInsideCam(hero->transform().position(), transform().position(), ViewMargin)) return;
  if (!collider || collider->enabled()) return;
  collider->SetEnabled(true);
  colliderOn = true;
  if (rigid) rigid->SetSimulated(true);
}

void MonsterBase::SwitchOffPhysics() {
  colliderOn = false;
  UnitBase::SwitchOffPhysics();
}

void MonsterBase::FixedUpdate() { Move(); }

void MonsterBase::Move() {
  const float step = engine::Time::fixedDeltaTime() * moveSpeed;
  const engine::Vec3 at = transform().position();
  transform().SetPosition({at.x + moveDirect.x * step, at.y + moveDirect.y * step, at.z});
}

void MonsterBase::AfterTakeDamage() {
  StartRoutine(HitFlash());
  Squeeze();
}

engine::Routine MonsterBase::HitFlash() {
  SetTint(ColorTint);
  co_await engine::WaitRealMs(HitFlashMs);
  SetTint(ColorNormal);
}

void MonsterBase::SetTint(engine::Color tint) {
  if (spriteRenderer) spriteRenderer->GetPropertyBlock().SetColor(STR_TINT_COLOR_NAME, tint);
}

void MonsterBase::Squeeze() {
  if (isSqueezing) return;
  isSqueezing = true;
  engine::Tweens::PunchScale(transform(), isSqueezeSlight ? squeezeSlight : squeeze, SqueezeSeconds, 1, 1)
      .SetEase(engine::Ease::Linear)
      .OnComplete([this] { isSqueezing = false; });
}

void MonsterBase::Die() {
  if (isDying) return;
  isDying = true;
  StartRoutine(DieRoutine());
}

engine::Routine MonsterBase::DieRoutine() {
  co_await engine::WaitRealMs(DeathDelayMs);
  Drop();
  DespawnThis();
  CountKill();
  const engine::Template* effect = prefabFxDeath.get();
  SpawnEffect(prefabFxDeath, transform().position(), effect ? effect->root().rotation : 0);
}

void MonsterBase::CountKill() {
  GameDynamicData::KillCount += 1;
  EventDispatcher::Instance().PostEvent(this, EventID::MONSTER_DIE);
}

void MonsterBase::SpawnEffect(const engine::TemplateRef& effect, engine::Vec3 at, float rotation) {
  const engine::Template* authored = effect.get();
  if (!authored) return;
  auto& pools = world().System<engine::PoolManager>();
  engine::Entity* shown = pools.Spawn(StringConst::POOL_FX_NAME, *authored, at, rotation);
  if (!shown) return;
  if (const float seconds = PlayOutSeconds(*shown); seconds > 0) pools.Despawn(*shown, seconds);
}

void MonsterBase::Drop() { SpawnLoot(world(), dropBoxes, offsetDrops, transform().position()); }

void MonsterBase::OnTakeBomb(engine::Component*, const EventParam&) {
  if (!isSpawned || !IsAlive()) return;
  if (!isMiniBoss) {
    // Out of the fight at once, as a killing blow would leave it.
    SwitchOffPhysics();
    Die();
    return;
  }
  engine::Entity* hero = world().FindWithTag(StringConst::TAG_PLAYER);
  UnitBase* heroUnit = hero ? hero->GetComponent<UnitBase>() : nullptr;
  const GameConfigData* config = GameConfigData::Instance();
  if (!heroUnit || !config) return;
  TakeDamage(heroUnit, heroUnit->unitStatus.Attack * config->BombMultiDamage, 0, EnemyCriticalDamage, SkillName::NONE);
}

}  // namespace swarmbreak
