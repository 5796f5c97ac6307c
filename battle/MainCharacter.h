#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/ICanUpLevel.h"
#include "battle/UnitBase.h"
#include "common/EventParam.h"
#include "common/ItemEnums.h"
#include "engine/core/Vector.h"
#include "engine/templates/TemplateRef.h"
#include "progression/PlayerStat.h"

namespace engine {
class Entity;
class Haptics;
class SkeletonAnimation;
}  // namespace engine

namespace swarmbreak {

class PlayerTempData;

class FindOpponentSystem;

// The hero, the one unit the player steers: the stick moves it at full speed,
// experience levels it up, gold goes straight into the profile, meat heals,
// and it comes back once after dying when the player buys the revive.
class MainCharacter : public UnitBase, public ICanUpLevel {
 public:
  // The run bonuses the hero's numbers read from its skill container: what
  // the passive skills have granted so far. Every ratio starts at 1.
  struct RunBonus {
    float HpRatio = 1;
    float AttackRatio = 1;
    float MoveSpeedRatio = 1;
    int CriticalRate = 0;
    float ReduceDamage = 1;
    float BonusExp = 1;
    float BonusGold = 1;
  };
  // The skill container's side of the hero, installed by the container: it
  // is started with the hero, learns skills for it and reports the bonuses.
  // Without a container the hero learns nothing and has no bonus.
  static inline std::function<void(MainCharacter&)> InitSkills;
  static inline std::function<void(MainCharacter&, SkillName)> LearnInContainer;
  static inline std::function<void(MainCharacter&, SkillName)> LearnToTopInContainer;
  static inline std::function<RunBonus(const MainCharacter&)> ReadRunBonus;

  // Where the hurt pulse is felt; start-up points it at the device's. Until
  // then hits are not felt.
  static void UseHaptics(engine::Haptics* haptics);

  static constexpr float StickDeadZone = 0.00001f;  // shorter stick deflections steer nothing
  static constexpr float HurtOverlaySeconds = 0.15f;
  static constexpr float LevelUpEffectSeconds = 0.5f;
  static constexpr float MeatHealing = 0.3f;
  static constexpr float DeathAnimationSpeed = 2;
  // The hero's own wounds show in red, apart from the damage it deals.
  static constexpr std::string_view PathDamageTaken = "Props/FloatingDamageTaken";
  // A revived hero is untouchable this long (game time), so the crowd that
  // killed it cannot kill it again before the player can steer away.
  static constexpr float ReviveUntouchableSeconds = 6;
  static constexpr float UntouchableBlinksPerSecond = 6;
  static constexpr float HurtPulseStrength = 0.5f;
  static constexpr std::chrono::milliseconds HurtPulseLength{40};

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  int GetAttack() override;
  void OnCreate() override;
  void Move() override;
  void Die() override;
  void Revive() override;
  bool IsUntouchable() const;
  void ShowUntouchable();
  void InflictDamage(float skillMulplyDamage, UnitBase* victim, SkillName skill) override;
  void TakeDamage(UnitBase* owner, int attack, int criticalChance, float criticalDamage, SkillName skill) override;

  int CurrentExp() const override { return currExp; }
  int CurrentLevel() const override { return level; }
  // nearest(BonusExp × the cost of this level); the last two levels cost the same.
  int NextLevelExp() const override;
  bool IsMaxLevel() const override { return level >= maxLevel; }

  // The effect of a pick-up arriving at the collector.
  void CollectItem(DropItem itemType, int amount);
  void CollectExp(int amount);
  void CollectGold(int amount);
  void CollectMeat();
  void Healing(float percent);
  void Levelup();
  void LearnSkill(SkillName skill);

  void SetAnimMove(bool _isMoving, bool forceChange = false);
  void UpdateFlip(bool isLeft);

  RunBonus Bonus() const { return ReadRunBonus ? ReadRunBonus(*this) : RunBonus{}; }

  static void Fields(engine::FieldList<MainCharacter>& f);

  engine::SkeletonAnimation* skeAnim = nullptr;
  std::string animIdle;
  std::string animRun;
  std::string animDeath;
  engine::Vec3 MoveDirection;
  bool isMoving = false;
  FindOpponentSystem* findOpponentSystem = nullptr;
  engine::Entity* goDamage = nullptr;  // hit overlay
  int currExp = 0;
  int level = 1;
  int maxLevel = 99;
  std::vector<int> ExpLevels;
  engine::TemplateRef prefabFxLevelUp;
  bool isFlipLeft = true;  // the model is drawn facing left

 private:
  void OnRevive(engine::Component* sender, const EventParam& param);
  void OnSkillLevelUpAfter(engine::Component* sender, const EventParam& param);
  void ShowHurt();
  void ShowLevelUpEffect();
  float CurrentMoveSpeed() const;
  void LearnStartingSkills();
  void LearnForcedSkills();
  static const PlayerTempData* RunRecord();
  static PlayerStat StartingStat();
  void AddAccountExp(int amount);

  bool hasRevived_ = false;
  float untouchableUntil_ = -1;
};

}  // namespace swarmbreak
