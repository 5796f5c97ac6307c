#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "battle/EnemyBase.h"
#include "common/EventParam.h"
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/templates/TemplateRef.h"
#include "progression/DropBox.h"

namespace engine {
class SpriteRenderer;
}

namespace swarmbreak {

class SpawnerManager;

// An ordinary monster or a mini-boss: it walks straight at the hero, hurts it
// by touch, flashes and squeezes when hit, and when killed drops its pick-ups,
// counts a kill and leaves its death effect. Pooled in "Opponent"; every spawn
// takes the hit points and speed the wave spawner has just handed over.
class MonsterBase : public EnemyBase {
 public:
  // The flash colour goes into this property of the monster's own sprite.
  static constexpr std::string_view STR_TINT_COLOR_NAME = "_Color6";
  // The death waits this long (real time) so the killing blow can be seen.
  static constexpr float DeathDelayMs = 220;
  static constexpr float HitFlashMs = 100;
  static constexpr float SqueezeSeconds = 0.2f;
  // The widening of the view a monster must enter before it can touch or be hit.
  static constexpr float ViewMargin = 0.5f;

  void Awake() override;
  void OnSpawned() override;
  void OnDespawned() override;
  void OnDestroy() override;
  void Init() override;
  // Full hit points from the spawner's hand-over, speed scaled by its factor.
  void OnCreate() override;
  void Move() override;
  // The death routine: a short pause, the drops, back to the pool, the kill
  // counted, the death effect.
  void Die() override;
  // The hit flash and, unless one is playing, the squeeze.
  void AfterTakeDamage() override;

  virtual void SetTarget(engine::Entity* newTarget);
  virtual void SetDropBoxes(std::span<const DropBox> dropBox);
  // Faces and heads straight for the target.
  virtual void UpdateDirect();
  void Update() override;
  virtual void TimerUpdateDirect();
  // Alternates calm walking with short bursts of speed.
  virtual void TimerUpdateMoveSpeed();
  // Collider and body come on the first time the monster is seen.
  virtual void EnableCollider();
  void FixedUpdate() override;
  // Every drop rolls its own chance.
  virtual void Drop();

  static void Fields(engine::FieldList<MonsterBase>& f);

  engine::Entity* Target() const;

  bool isMiniBoss = false;
  engine::EntityRef target;
  engine::Vec3 moveDirect;
  float refreshTime = NegativeInfinity;
  float intervalTime = 0.1f;
  // Beside the fields above: every frame reads them, and a crowd's monsters
  // wait for each line of memory they touch.
  bool isMoveSpeedVolatility = false;
  float multiplySpeedUp = 3;
  float timeUpSpeed = 1;
  float timeNormalSpeed = 2;
  float lastTimeChangeMoveSpeed = 0;
  bool stateMoveUp = false;
  // The monster switches its collider on itself and off through
  // SwitchOffPhysics, so it knows without reading the collider every frame.
  bool colliderOn = false;

 protected:
  // A death has begun in this spawn; a monster dies once per spawn. Beside
  // the fields above, as the frame asks it of every monster.
  bool isDying = false;

 public:
  std::span<const DropBox> dropBoxes;
  // The monster's look, found among its children at creation.
  engine::SpriteRenderer* spriteRenderer = nullptr;
  bool isSqueezeSlight = false;
  engine::Color ColorTint{1, 1, 1, 1};
  engine::Color ColorNormal{0, 0, 0, 1};
  engine::TemplateRef prefabFxDeath;
  engine::Vec3 originScale = engine::Vec3::One();
  bool isSqueezing = false;
  engine::Vec3 squeeze;
  engine::Vec3 squeezeSlight;
  std::vector<engine::Vec3> offsetDrops = {{0, 0, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0},
                                           {-0.5f, -0.5f, 0}};

 protected:
  // Kill count and the death notice, shared by every way a monster dies.
  void CountKill();
  // Spawns an effect from "Effect" and returns it there once it has played out.
  void SpawnEffect(const engine::TemplateRef& effect, engine::Vec3 at, float rotation);
  void SetTint(engine::Color tint);

  bool isSpawned = false;

  void SwitchOffPhysics() override;

 private:
  // The battle's wave spawner, when there is one.
  SpawnerManager* Spawner() const;
  engine::Routine DieRoutine();
  engine::Routine HitFlash();
  void Squeeze();
  void OnTakeBomb(engine::Component* sender, const EventParam& param);
};

}  // namespace swarmbreak
