#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/EnemyBase.h"
#include "common/EventParam.h"
#include "enemies/EnemyBehaviorState.h"
#include "enemies/ICanInvisible.h"
#include "enemies/ITurnFaceable.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/templates/TemplateRef.h"
#include "progression/DropBox.h"

namespace engine {
class SkeletonAnimation;
class Transform;
}  // namespace engine

namespace swarmbreak {

class EnemyBehavior;

// The boss that closes a chapter: it runs its behaviours one at a time (idle,
// then a random one, then idle again), routes its rig's animation events to
// the one running, turns to face the hero, hurts the hero by touch, reports
// its health to the boss bar, flashes when hit, and on death plays its death
// animation, tells the battle and drops its items.
class BossCharacter : public EnemyBase, public ITurnFaceable, public ICanInvisible {
 public:
  static constexpr std::string_view STR_TINT_COLOR_NAME = "_Black";
  static constexpr float HitFlashMs = 100;
  // The death animation plays this long before the boss goes back to its pool.
  static constexpr float DespawnDelay = 2;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnSpawned() override;
  void OnDespawned() override;
  void DespawnThis() override;
  // Damage numbers stand `distanceFloatingDamage` above the boss.
  float DamageNumberHeight() const override { return distanceFloatingDamage; }
  void Die() override;
  void AfterTakeDamage() override;
  void OnCollisionStay(engine::Collider& other) override;

  bool IsFaceLeft() const override { return isFaceLeft; }
  void SetFaceLeft(bool faceLeft) override { isFaceLeft = faceLeft; }
  void TurnFaceToEnemy() override;
  void TurnFaceToPoint(engine::Vec3 point) override;
  void SetVisible(bool isVisible) override;
  virtual void TintColor();
  virtual void InitBehavior();
  virtual void ChooseBehaviorRandom();
  virtual void ActionIdleBehavior();
  virtual void Drop();
  virtual void SetDropBoxes(std::span<const DropBox> dropBox);

  static void Fields(engine::FieldList<BossCharacter>& f);

  float collisionDamageMultiply = 0.5f;
  float distanceFloatingDamage = 2;
  engine::SkeletonAnimation* skeAnim = nullptr;
  std::string animationNameDeath;
  engine::SkeletonAnimation* renderer = nullptr;
  bool isFaceLeft = true;
  EnemyBehavior* idleBehavior = nullptr;
  EnemyBehavior* currBehavior = nullptr;
  std::vector<EnemyBehavior*> behaviors;
  engine::Transform* tfModel = nullptr;
  std::span<const DropBox> dropBoxes;
  std::vector<engine::Vec3> offsetDrops = {{0, 0, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0},
                                           {-0.5f, -0.5f, 0}};
  engine::Color ColorTint{1, 1, 1, 1};
  engine::Color ColorNormal{0, 0, 0, 1};
  // The dust the boss lands in, the burst left where it falls, and the sound of its fall.
  engine::TemplateRef prefabFxEntrance;
  engine::TemplateRef prefabFxDeath;
  std::string soundDeath;

 private:
  void OnBehaviorReport(EnemyBehaviorState state);
  void OnAnimationEvent(const std::string& eventName);
  void OnTakeBomb(engine::Component* sender, const EventParam& param);
  engine::Routine Flash();
  void SetTint(engine::Color tint);
  void FaceTowards(float x);
  // An effect from "Effect" at the boss, taken back once it has played.
  void ShowEffect(const engine::TemplateRef& effect);

  int eventListener_ = 0;
};

}  // namespace swarmbreak
