#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRef.h"
#include "engine/tween/TweenId.h"
#include "enemies/EnemyBehaviorState.h"

namespace engine {
class World;
class SkeletonAnimation;
class Pool;
class Template;
}  // namespace engine

namespace swarmbreak {

class EnemyProjectile;
class ICanInvisible;
class ITurnFaceable;

// One move of a boss (idle, wander, dash, a volley, ...), a component on the
// boss. The boss runs one at a time: it selects a behaviour with its report
// callback, the boss's skeletal animation drives the timeline through the
// named events ("fire", "start", "end", "mark", "unmark") that the boss routes
// to the hooks below, and the behaviour reports FINISH exactly once per
// selection. Everything a behaviour throws comes from the "MonsterBullet" pool
// and carries the boss's id.
class EnemyBehavior : public engine::Component {
 public:
  using Report = std::function<void(EnemyBehaviorState)>;

  // Finds the pool and the shared skeletal animation.
  void Awake() override;
  // Hears the end of every animation of the shared rig.
  void Start() override;
  void OnDestroy() override;

  virtual void AnimationState_End();
  virtual void Init(ITurnFaceable* turnFaceable, ICanInvisible* canInvisible, int monsterId);
  // Stamps the owner's id on each projectile, before it can touch anything.
  virtual void SetupBullets(std::span<EnemyProjectile* const> enemyProjectiles);
  virtual void Select(Report action);
  virtual void PlayAnim(bool isLoop);
  virtual void ShortAction() {}
  virtual void MarkTargetAction() {}
  virtual void UnmarkTargetAction() {}
  virtual void StartLongAction() {}
  virtual void EndLongAction() {}
  // A bomb this behaviour threw has burst there.
  virtual void Explosion(engine::Vec3 /*target*/) {}
  // Clears the selection and reports FINISH, once per selection.
  virtual void FinishBehavior();

  // The hook of an animation event; false for a name that is no hook's.
  bool HandleAnimationEvent(std::string_view eventName);

  static void Fields(engine::FieldList<EnemyBehavior>& f);

  engine::SkeletonAnimation* skeAnim = nullptr;
  std::string animationName;
  bool isSelected = false;
  Report action;
  ITurnFaceable* turnFaceable = nullptr;
  ICanInvisible* canInvisible = nullptr;
  int monsterId = 0;

 protected:
  // Subscribes to the end of the shared animation; a behaviour that never
  // wants to hear it (the wanderer) does nothing here.
  virtual void SubscribeAnimationEnd();

  // From "MonsterBullet", stamped with the owner's id when it is a projectile.
  engine::Entity* SpawnFromPool(const engine::TemplateRef& prefab, engine::Vec3 at, float rotation,
                                engine::Transform* parent = nullptr);
  // At the template's own rotation.
  engine::Entity* SpawnFromPool(const engine::TemplateRef& prefab, engine::Vec3 at);
  // Back to "MonsterBullet" if it is still out; anything else is left alone.
  void ReturnIfSpawned(engine::Entity* object);
  void ReturnIfSpawned(engine::EntityRef object) { ReturnIfSpawned(world(), object); }
  // The same for flights and timers that may outlive the boss's attention.
  static void ReturnIfSpawned(engine::World& world, engine::EntityRef object);
  void ReturnLater(engine::Entity& object, float seconds);
  // A linear flight of `life` seconds at `speed` along `direction`, the object
  // returned when it lands.
  void StraightShot(engine::Entity& object, engine::Vec3 from, engine::Vec3 direction, float life, float speed);
  engine::Entity* Hero() const;
  engine::Vec3 HeroPosition() const;
  // The boss entity's instance identity, for the tweens that move it.
  engine::TweenId BossTweenId() const;

  // (B − A) normalised, or zero when the two are 1e-5 or less apart.
  static engine::Vec3 Direction(engine::Vec3 from, engine::Vec3 to);
  // The eight directions of a burst, in their fixed order, normalised.
  static std::span<const engine::Vec3> Direct8();

 private:
  engine::Pool* pool_ = nullptr;
  int endListener_ = 0;
};

}  // namespace swarmbreak
