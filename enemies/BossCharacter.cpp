/*
 * Runs a boss from spawn to death. OnSpawned resets it and selects the idle behaviour; a finish
 * report then leads from idle to a random behaviour, and from another behaviour back to idle. The
 * rig's animation events go to currBehavior alone, so the selected behaviour drives the attack.
 * Damage flashes the tint and posts the health left, while Die ends the behaviour, announces the
 * death, drops loot and gives the body back to its pool after a delay.
 */
#include "enemies/BossCharacter.h"

#include <algorithm>

#include "battle/CharacterStatusHelper.h"
#include "battle/LootDrop.h"
#include "battle/SpawnerManager.h"
#include "common/EventDispatcher.h"
#include "common/GameConfigData.h"
#include "common/GameStaticData.h"
#include "common/StringConst.h"
#include "enemies/EnemyBehavior.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/Template.h"
#include "shell/SoundController.h"

namespace swarmbreak {
namespace {

// Instance() is asked for only when a spawner exists or is found in the world; otherwise the
// caller gets null and the boss has no drop boxes.
SpawnerManager* Spawner(engine::World& world) {
  const bool present = SpawnerManager::Exists() || world.FindObjectOfType<SpawnerManager>();
  return present ? SpawnerManager::Instance() : nullptr;
}

}  // namespace

void BossCharacter::Fields(engine::FieldList<BossCharacter>& f) {
  f.Include<EnemyBase>()
      .Field("collisionDamageMultiply", &BossCharacter::collisionDamageMultiply)
      .Field("distanceFloatingDamage", &BossCharacter::distanceFloatingDamage)
      .Field("animationNameDeath", &BossCharacter::animationNameDeath)
      .Field("IsFaceLeft", &BossCharacter::isFaceLeft)
      .Field("idleBehavior", &BossCharacter::idleBehavior)
      .Field("tfModel", &BossCharacter::tfModel)
      .Field("offsetDrops", &BossCharacter::offsetDrops)
      .Field("ColorTint", &BossCharacter::ColorTint)
      .Field("ColorNormal", &BossCharacter::ColorNormal)
      .Field("prefabFxEntrance", &BossCharacter::prefabFxEntrance)
      .Field("prefabFxDeath", &BossCharacter::prefabFxDeath)
      .Field("soundDeath", &BossCharacter::soundDeath);
}

void BossCharacter::Awake() {
  EnemyBase::Awake();
  skeAnim = entity().GetComponentInChildren<engine::SkeletonAnimation>(true);
  renderer = skeAnim;
}

void BossCharacter::OnEnable() {
  EventDispatcher::Instance().RegisterListener(EventID::CHARACTER_TAKE_BOMB, this, &BossCharacter::OnTakeBomb);
  // An id of 0 means no listener, so enabling twice adds only one; OnDisable sets it back to 0 to
  // let the next enable add it again.
  if (skeAnim && !eventListener_)
    eventListener_ = skeAnim->state().AddEventListener(
        [this](engine::AnimationState::TrackEntry&, const std::string& name) { OnAnimationEvent(name); });
}

void BossCharacter::OnDisable() {
  EventDispatcher::Instance().RemoveListeners(this);
  if (skeAnim && eventListener_) skeAnim->state().RemoveListener(eventListener_);
  eventListener_ = 0;
}

void BossCharacter::OnSpawned() {
  ShowEffect(prefabFxEntrance);
  SetVisible(true);
  SetTint(ColorNormal);
  // The behaviours are collected and given their owner before idle is selected, since selecting
  // one already sets it going.
  InitBehavior();
  ActionIdleBehavior();
  SpawnerManager* spawner = Spawner(world());
  SetDropBoxes(spawner ? std::span<const DropBox>(spawner->GetDropBox(id)) : std::span<const DropBox>{});
}

// What the boss threw goes with it.
void BossCharacter::OnDespawned() {
  currBehavior = nullptr;
  world().System<engine::PoolManager>().DespawnAll(StringConst::POOL_MONSTER_BULLET_NAME);
  EnemyBase::OnDespawned();
}

void BossCharacter::InitBehavior() {
  behaviors.clear();
  entity().GetComponents(behaviors);
  for (EnemyBehavior* behavior : behaviors) behavior->Init(this, this, id);
}

void BossCharacter::ActionIdleBehavior() {
  currBehavior = idleBehavior;
  if (currBehavior) currBehavior->Select([this](EnemyBehaviorState state) { OnBehaviorReport(state); });
}

void BossCharacter::OnBehaviorReport(EnemyBehaviorState state) {
  if (state != EnemyBehaviorState::FINISH) return;
  const bool wasIdle = currBehavior == idleBehavior;
  currBehavior = nullptr;
  if (wasIdle) ChooseBehaviorRandom();
  else ActionIdleBehavior();
}

void BossCharacter::ChooseBehaviorRandom() {
  // When nothing is drawn, currBehavior stays null and animation events are ignored. The draw
  // covers the behaviours on this entity, idle included if it sits there.
  if (!IsAlive() || behaviors.empty()) return;
  currBehavior = behaviors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(behaviors.size())))];
  currBehavior->Select([this](EnemyBehaviorState state) { OnBehaviorReport(state); });
}

void BossCharacter::OnAnimationEvent(const std::string& eventName) {
  if (currBehavior) currBehavior->HandleAnimationEvent(eventName);
}

void BossCharacter::TurnFaceToEnemy() {
  engine::Entity* hero = world().FindWithTag(StringConst::TAG_PLAYER);
  if (hero) FaceTowards(hero->transform().position().x);
}

void BossCharacter::TurnFaceToPoint(engine::Vec3 point) { FaceTowards(point.x); }

void BossCharacter::FaceTowards(float x) {
  const bool faceLeft = x < transform().position().x;
  // The model is mirrored only when the side changes, so the authored isFaceLeft must match the
  // way it is first shown. With the boss at x 5 facing left, a hero going from x 2 to 8 turns
  // scale.x from 1 to -1.
  if (faceLeft == isFaceLeft) return;
  isFaceLeft = faceLeft;
  if (!tfModel) return;
  engine::Vec3 scale = tfModel->localScale();
  scale.x = -scale.x;
  tfModel->SetLocalScale(scale);
}

void BossCharacter::SetVisible(bool isVisible) {
  // Only the collider and the body are switched; nothing here touches the renderer.
  if (collider) collider->SetEnabled(isVisible);
  if (rigid) rigid->SetSimulated(isVisible);
}

void BossCharacter::AfterTakeDamage() {
  // 250 of 1000 health posts 0.25, and a maximum of 0 posts 0 instead of dividing by it.
  const float fill = HpMax() > 0 ? static_cast<float>(HpRemaining()) / static_cast<float>(HpMax()) : 0.0f;
  EventDispatcher::Instance().PostEvent(EventID::BOSS_TAKE_DAMAGE, this, fill);
  TintColor();
}

void BossCharacter::TintColor() { StartRoutine(Flash()); }

engine::Routine BossCharacter::Flash() {
  if (!renderer) co_return;
  SetTint(ColorTint);
  co_await engine::WaitRealMs(HitFlashMs);
  SetTint(ColorNormal);
}

void BossCharacter::SetTint(engine::Color tint) {
  if (renderer) renderer->GetPropertyBlock().SetColor(STR_TINT_COLOR_NAME, tint);
}

void BossCharacter::OnTakeBomb(engine::Component*, const EventParam&) {
  if (!IsAlive()) return;
  engine::Entity* hero = world().FindWithTag(StringConst::TAG_PLAYER);
  UnitBase* heroUnit = hero ? hero->GetComponent<UnitBase>() : nullptr;
  const GameConfigData* config = GameConfigData::Instance();
  if (!heroUnit || !config) return;
  TakeDamage(heroUnit, heroUnit->unitStatus.Attack * config->BombMultiDamage, 0, EnemyCriticalDamage, SkillName::NONE);
}

void BossCharacter::OnCollisionStay(engine::Collider& other) {
  if (!other.entity().CompareTag(StringConst::TAG_PLAYER)) return;
  const float now = engine::Time::time();
  // One timer spaces contact hits by more than deltaTimeNormalAttack; it restarts only once a hero
  // unit is found, so a failed lookup does not delay the next hit.
  if (now - lastTimeDealDamage <= deltaTimeNormalAttack) return;
  auto* hero = other.entity().GetComponentInParent<UnitBase>();
  if (!hero) return;
  lastTimeDealDamage = now;
  // With no GetAttackById set the attack is 1; an attack of 30 and a multiplier of 1.5 come to 45.
  const int attack = GetAttackById ? GetAttackById(id) : 1;
  hero->TakeDamage(this, CharacterStatusHelper::Nearest(static_cast<float>(attack) * collisionDamageMultiply), 0,
                   EnemyCriticalDamage, SkillName::NONE);
}

void BossCharacter::Die() {
  // The behaviour ends first so it can give back what it still holds, such as a tide line's marks.
  // DespawnThis comes last and asks for a delayed return, which leaves time for the death
  // animation.
  if (currBehavior) currBehavior->FinishBehavior();
  if (skeAnim && !animationNameDeath.empty()) skeAnim->state().SetAnimation(0, animationNameDeath, false);
  EventDispatcher::Instance().PostEvent(this, EventID::BOSS_DIE);
  Drop();
  if (!soundDeath.empty()) SoundController::Instance()->PlaySound(soundDeath);
  ShowEffect(prefabFxDeath);
  DespawnThis();
}

void BossCharacter::ShowEffect(const engine::TemplateRef& effect) {
  const engine::Template* authored = effect.get();
  if (!authored) return;
  auto& pools = world().System<engine::PoolManager>();
  if (engine::Entity* shown = pools.Spawn(StringConst::POOL_FX_NAME, *authored, transform().position(), 0))
    pools.Despawn(*shown, DespawnDelay);
}

void BossCharacter::DespawnThis() {
  auto& pools = world().System<engine::PoolManager>();
  // A boss that is not spawned in the opponent pool is not handed to it.
  if (pools.IsSpawned(StringConst::POOL_OPPONENT_NAME, entity())) pools.Despawn(entity(), DespawnDelay);
}

// Only a view is kept: the boxes themselves must stay alive until Drop reads them.
void BossCharacter::SetDropBoxes(std::span<const DropBox> dropBox) { dropBoxes = dropBox; }

void BossCharacter::Drop() { SpawnLoot(world(), dropBoxes, offsetDrops, transform().position()); }

}  // namespace swarmbreak
