#include "battle/MainCharacter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/CharacterStatusHelper.h"
#include "battle/FindOpponentSystem.h"
#include "battle/SkillDamageTally.h"
#include "common/EventDispatcher.h"
#include "common/Extensions.h"
#include "common/GameConfigData.h"
#include "common/StringConst.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/input/Joystick.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/WallClock.h"  // GameData owns one; its header only names it
#include "engine/pool/PoolManager.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateLibrary.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"
#include "progression/GameSystem.h"

namespace swarmbreak {
namespace {
// A move direction shorter than this (squared) means standing still.
constexpr float kStandStill = 1e-10f;

engine::Haptics*& HapticsService() {
  static engine::Haptics* haptics = nullptr;
  return haptics;
}

PlayerData* Player() {
  GameData* data = GameData::Instance();
  return data ? data->playerData.get() : nullptr;
}
}  // namespace

void MainCharacter::UseHaptics(engine::Haptics* haptics) { HapticsService() = haptics; }

void MainCharacter::Fields(engine::FieldList<MainCharacter>& f) {
  f.Include<UnitBase>()
      .Field("skeAnim", &MainCharacter::skeAnim)
      .Field("animIdle", &MainCharacter::animIdle)
      .Field("animRun", &MainCharacter::animRun)
      .Field("animDeath", &MainCharacter::animDeath)
      .Field("findOpponentSystem", &MainCharacter::findOpponentSystem)
      .Field("goDamage", &MainCharacter::goDamage)
      .Field("prefabFxLevelUp", &MainCharacter::prefabFxLevelUp)
      .Field("isFlipLeft", &MainCharacter::isFlipLeft);
}

void MainCharacter::Awake() {
  UnitBase::Awake();
  if (const engine::Template* taken = engine::TemplateLibrary::Instance().Load(PathDamageTaken)) {
    prefabFloatingDamage = taken;
    prefabFloatingDamageCritical = taken;
  }
  GameDynamicData::mainCharacter = this;
}

void MainCharacter::OnEnable() {
  EventDispatcher& bus = EventDispatcher::Instance();
  bus.RegisterListener(EventID::CHARACTER_REVIVE, this, &MainCharacter::OnRevive);
  bus.RegisterListener(EventID::SKILL_LEVEL_UP_AFTER, this, &MainCharacter::OnSkillLevelUpAfter);
}

void MainCharacter::OnDisable() { EventDispatcher::Instance().RemoveListeners(this); }

// Monsters ask the run's hero where it stands as long as they live.
void MainCharacter::OnDestroy() {
  if (GameDynamicData::mainCharacter == this) GameDynamicData::mainCharacter = nullptr;
}

void MainCharacter::Start() {
  maxLevel = GameConfigData::Instance()->MaxLevel;
  if (collider) collider->SetEnabled(true);
  if (rigid) rigid->SetSimulated(true);
  Init();
}

void MainCharacter::OnCreate() {
  currExp = 0;
  level = 1;
  if (InitSkills) InitSkills(*this);
  GameDynamicData::mainCharacter = this;

  // The profile's base stats with what the hero wears, as they stand now.
  const GameConfigData& config = *GameConfigData::Instance();
  const PlayerStat stat = StartingStat();
  unitStatus.Attack = stat.atk;
  unitStatus.HitPoint = stat.hp;
  unitStatus.MoveSpeed = stat.moveSpeed;
  unitStatus.Defense = stat.def;
  unitStatus.CriticalChance = stat.critRate;
  unitStatus.CriticalDamage = stat.critDamage;
  const int hp = CharacterStatusHelper::CalculateHitPoint(unitStatus, Bonus().HpRatio);
  SetHpMax(hp);
  SetHpRemaining(hp);
  moveSpeed = CurrentMoveSpeed();
  ExpLevels = config.ExpLevel;

  LearnStartingSkills();
}

// The worn items' skills, or the default weapon when they grant none; then
// the skills their unlocked grades grant.
void MainCharacter::LearnStartingSkills() {
  const PlayerTempData* run = RunRecord();
  if (!run || run->equipSkills.empty()) LearnSkill(GameConfigData::Instance()->DefaultSkill);
  if (!run) return LearnForcedSkills();
  // Learning reads the run record, so each list is copied before it is walked.
  for (SkillName skill : std::vector<SkillName>(run->equipSkills)) LearnSkill(skill);
  for (SkillName skill : std::vector<SkillName>(run->equipBonusSkills)) LearnSkill(skill);
  LearnForcedSkills();
}

// The skills a test build forces into the loadout, at their top level.
void MainCharacter::LearnForcedSkills() {
  if (!LearnToTopInContainer) return;
  for (SkillName forced : GameDynamicData::ForcedSkills) LearnToTopInContainer(*this, forced);
}

// The run record, with the worn items counted: a battle started without the
// game's services (a test, a scene of its own) builds them first.
const PlayerTempData* MainCharacter::RunRecord() {
  PlayerData* player = Player();
  if (!player || !player->tempData) return nullptr;
  GameSystem::Instance();
  return player->tempData.get();
}

PlayerStat MainCharacter::StartingStat() {
  if (const PlayerTempData* run = RunRecord()) return run->PlayerTotalStat();
  return PlayerTempData::StartingStat(*GameConfigData::Instance());
}

void MainCharacter::LearnSkill(SkillName skill) {
  if (IsAlive() && LearnInContainer) LearnInContainer(*this, skill);
}

float MainCharacter::CurrentMoveSpeed() const {
  return CharacterStatusHelper::CalculateCharacterMoveSpeed(unitStatus, Bonus().MoveSpeedRatio);
}

int MainCharacter::GetAttack() { return CharacterStatusHelper::Nearest(Bonus().AttackRatio * unitStatus.Attack); }

void MainCharacter::Update() {
  ShowUntouchable();
  const engine::Joystick* stick = engine::Joystick::Get("Movement");
  const engine::Vec2 axes = stick ? stick->axes() : engine::Vec2();
  const float length = axes.Magnitude();
  MoveDirection = length > StickDeadZone ? engine::Vec3(axes / length, 0) : engine::Vec3();
}

void MainCharacter::FixedUpdate() { Move(); }

void MainCharacter::Move() {
  if (!IsAlive()) return;
  if (MoveDirection.xy().SqrMagnitude() < kStandStill) {
    SetAnimMove(false);
    return;
  }
  Extensions::MoveTransformWithPhysic(transform(), MoveDirection.xy(), CurrentMoveSpeed());
  SetAnimMove(true);
  UpdateFlip(MoveDirection.x < 0);
}

void MainCharacter::SetAnimMove(bool _isMoving, bool forceChange) {
  if (!forceChange && (!IsAlive() || _isMoving == isMoving)) return;
  isMoving = _isMoving;
  if (!skeAnim) return;
  skeAnim->state().SetAnimation(0, isMoving ? animRun : animIdle, true);
  skeAnim->state().timeScale = 1;
}

void MainCharacter::UpdateFlip(bool isLeft) {
  if (isLeft == isFlipLeft) return;
  isFlipLeft = isLeft;
  engine::Transform& model = skeAnim ? skeAnim->transform() : transform();
  model.SetLocalScale({-model.localScale().x, 1, 1});
}

void MainCharacter::InflictDamage(float skillMulplyDamage, UnitBase* victim, SkillName skill) {
  if (!victim) return;
  const RunBonus bonus = Bonus();
  const int attack = CharacterStatusHelper::CalculateDamage(skillMulplyDamage, unitStatus, bonus.AttackRatio);
  const int chance = CharacterStatusHelper::CalculateCriticalChance(unitStatus, bonus.CriticalRate);
  const int hpBefore = victim->HpRemaining();
  victim->TakeDamage(this, attack, chance, unitStatus.CriticalDamage, SkillName::NONE);
  // What the hit took off, not what it would have on a fuller monster.
  SkillDamageTally::Add(skill, hpBefore - std::max(victim->HpRemaining(), 0));
}

void MainCharacter::TakeDamage(UnitBase*, int attack, int criticalChance, float criticalDamage, SkillName) {
  if (IsUntouchable()) return;
  if (!TakeReducedDamage(attack, criticalChance, criticalDamage, Bonus().ReduceDamage)) return;
  if (IsAlive())
    ShowHurt();
  else
    Die();
}

void MainCharacter::ShowHurt() {
  if (goDamage) {
    goDamage->SetActive(true);
    engine::Entity* overlay = goDamage;
    Extensions::StartDelayAction(*this, HurtOverlaySeconds, [overlay] { overlay->SetActive(false); });
  }
  if (engine::Haptics* haptics = HapticsService()) haptics->Pulse(HurtPulseStrength, HurtPulseLength);
}

void MainCharacter::Die() {
  if (skeAnim) {
    skeAnim->state().SetAnimation(0, animDeath, false);
    skeAnim->state().timeScale = DeathAnimationSpeed;
  }
  EventDispatcher::Instance().PostEvent(this, EventID::CHARACTER_DIE);
}

void MainCharacter::OnRevive(engine::Component*, const EventParam&) { Revive(); }

// A run has one revive: a hero that came back once stays down the next time.
void MainCharacter::Revive() {
  if (IsAlive() || hasRevived_) return;
  hasRevived_ = true;
  SetHpRemaining(HpMax());
  SetAnimMove(false, true);
  // A real second chance: a short untouchable spell, and the crowd standing
  // on the hero blown away with the bomb's flash.
  untouchableUntil_ = engine::Time::time() + ReviveUntouchableSeconds;
  EventDispatcher::Instance().PostEvent(this, EventID::CHARACTER_TAKE_BOMB);
}

bool MainCharacter::IsUntouchable() const { return engine::Time::time() < untouchableUntil_; }

// The untouchable hero blinks, so the player sees how long the spell lasts.
void MainCharacter::ShowUntouchable() {
  if (!skeAnim || untouchableUntil_ < 0) return;
  const bool blinking = IsUntouchable();
  skeAnim->color.a = blinking && std::fmod(engine::Time::time() * UntouchableBlinksPerSecond, 1.0f) < 0.5f ? 0.35f : 1;
  if (!blinking) untouchableUntil_ = -1;
}

// A hero that is down stays down: a larger maximum only waits for the revive,
// which alone brings it back.
void MainCharacter::OnSkillLevelUpAfter(engine::Component*, const EventParam&) {
  const int hpMax = CharacterStatusHelper::CalculateHitPoint(unitStatus, Bonus().HpRatio);
  if (IsAlive()) SetHpRemaining(HpRemaining() + hpMax - HpMax());
  SetHpMax(hpMax);
  moveSpeed = CurrentMoveSpeed();
}

int MainCharacter::NextLevelExp() const {
  if (ExpLevels.empty()) return 0;
  const int index = std::clamp(std::min(level - 1, maxLevel - 2), 0, static_cast<int>(ExpLevels.size()) - 1);
  return CharacterStatusHelper::Nearest(Bonus().BonusExp * static_cast<float>(ExpLevels[index]));
}

void MainCharacter::CollectItem(DropItem itemType, int amount) {
  switch (itemType) {
    case DropItem::EXP:
      CollectExp(amount);
      break;
    case DropItem::MEAT:
      CollectMeat();
      break;
    case DropItem::GOLD:
      CollectGold(amount);
      break;
    case DropItem::BOMB:
    case DropItem::MAGNET:
    case DropItem::NONE:
      break;  // the collector carries these
  }
}

void MainCharacter::CollectExp(int amount) {
  if (!IsAlive()) return;
  // Past the level cap a gem is still worth picking up: it counts as gold.
  if (IsMaxLevel()) return CollectGold(amount);
  currExp += amount * GameConfigData::Instance()->MultiplyExp;
  // A level that costs nothing would never be left.
  for (int cost = NextLevelExp(); cost > 0 && currExp >= cost; cost = NextLevelExp()) {
    currExp -= cost;
    Levelup();
    AddAccountExp(currExp);
  }
  EventDispatcher::Instance().PostEvent(this, EventID::CHARACTER_TAKE_EXP);
}

void MainCharacter::AddAccountExp(int amount) {
  if (PlayerData* player = Player()) player->AddCurrency(Currency::ACC_EXP, amount);
}

void MainCharacter::Levelup() {
  if (level >= maxLevel) return;
  ++level;
  ShowLevelUpEffect();
  EventDispatcher::Instance().PostEvent(this, EventID::CHARACTER_LEVELUP);
}

void MainCharacter::ShowLevelUpEffect() {
  const engine::Template* effect = prefabFxLevelUp.get();
  if (!effect) return;
  auto& pools = world().System<engine::PoolManager>();
  engine::Entity* fx = pools.Spawn(StringConst::POOL_BULLET_NAME, *effect, transform().position(), 0, &transform());
  if (fx) pools.Despawn(*fx, LevelUpEffectSeconds);
}

void MainCharacter::CollectMeat() { Healing(MeatHealing); }

void MainCharacter::Healing(float percent) {
  if (!IsAlive()) return;
  const int heal = CharacterStatusHelper::Nearest(static_cast<float>(HpMax()) * percent);
  SetHpRemaining(std::min(HpRemaining() + heal, HpMax()));
  ShowHealing(heal);
}

// Gold counts even when the hero is down: it is already on its way in.
void MainCharacter::CollectGold(int amount) {
  const int gold = CharacterStatusHelper::Nearest(Bonus().BonusGold * static_cast<float>(amount));
  // The run's tally on screen stops at the most it can show rather than wrapping round.
  GameDynamicData::GoldReceived =
      static_cast<int>(std::min<int64_t>(int64_t{GameDynamicData::GoldReceived} + gold, std::numeric_limits<int>::max()));
  if (PlayerData* player = Player()) player->AddCurrency(Currency::GOLD, gold);
  EventDispatcher::Instance().PostEvent(EventID::CHARACTER_TAKE_GOLD, this, gold);
}

}  // namespace swarmbreak
