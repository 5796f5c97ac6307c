#pragma once
#include <string>
#include <vector>

#include "common/EventDispatcher.h"
#include "enemies/BirdCage.h"
#include "enemies/BossCharacter.h"
#include "enemies/EnemyBehavior.h"
#include "enemies/EnemyComponents.h"
#include "engine/anim/AnimComponents.h"
#include "engine/anim/RigLibrary.h"
#include "engine/templates/ComponentRegistry.h"
#include "progression/GameDynamicData.h"
#include "tests/battle/MonsterFixture.h"

namespace swarmbreak::testing {

// A behaviour that keeps a log of what happens to it: its selections, the
// hooks the rig's events call and its finishes. It plays its animation once
// and finishes when that ends, or after `finishAfter` seconds when positive.
class ProbeBehavior : public EnemyBehavior {
 public:
  void Select(Report report) override {
    log.push_back(label);
    EnemyBehavior::Select(std::move(report));
    PlayAnim(false);
    if (finishAfter > 0) StartRoutine(FinishLater());
  }
  void ShortAction() override { hooks.push_back("fire"); }
  void StartLongAction() override { hooks.push_back("start"); }
  void EndLongAction() override { hooks.push_back("end"); }
  void MarkTargetAction() override { hooks.push_back("mark"); }
  void UnmarkTargetAction() override { hooks.push_back("unmark"); }
  void AnimationState_End() override { FinishBehavior(); }

  static void Fields(engine::FieldList<ProbeBehavior>& f) {
    f.Include<EnemyBehavior>().Field("label", &ProbeBehavior::label).Field("finishAfter", &ProbeBehavior::finishAfter);
  }

  std::string label = "probe";
  float finishAfter = 0;
  std::vector<std::string> hooks;
  static inline std::vector<std::string> log;

 private:
  engine::Routine FinishLater() {
    co_await engine::WaitSeconds(finishAfter);
    FinishBehavior();
  }
};

// The battle field of a boss fight: the hero at the origin, the wave spawner
// with an attack table, the shipped rigs and effects, and boss templates made
// from a list of behaviours on a golem's rig.
class BossWorld : public MonsterWorld {
 protected:
  static constexpr int BossId = 201;

  BossWorld() {
    engine::RegisterAnimComponents();
    RegisterEnemyComponents();
    engine::ComponentRegistry::Instance().Add<ProbeBehavior>("ProbeBehavior");
    engine::RigLibrary::Instance().SetRoot(SWARMBREAK_CONTENT_DIR "/rigs");
    ProbeBehavior::log.clear();
    spawner->dictUnitAttack[BossId] = 10;
  }
  ~BossWorld() override {
    GameDynamicData::BirdCage = nullptr;
    ProbeBehavior::log.clear();
  }

  // A boss of `kind` whose first component is its idle behaviour.
  static engine::Json DefaultIdle() { return {{"type", "IdleBehavior"}, {"animationName", "idle"}, {"timeWait", 300}}; }
  const engine::Template* BossTemplate(const std::string& path, engine::Json behaviors, engine::Json boss = engine::Json::object(),
                                       std::string kind = "ThorBoss", engine::Json idle = DefaultIdle()) {
    engine::Json components = engine::Json::array();
    components.push_back(idle);
    components.push_back({{"type", "Rigidbody2D"}, {"mass", 60}});
    components.push_back({{"type", "CircleCollider2D"}, {"radius", 0.5}});
    boss["type"] = kind;
    boss["id"] = BossId;
    boss["idleBehavior"] = "";
    boss["tfModel"] = "Model";
    if (!boss.contains("animationNameDeath")) boss["animationNameDeath"] = "death";
    if (!boss.contains("unitStatus")) boss["unitStatus"] = {{"HitPoint", 500}, {"MoveSpeed", 1}};
    components.push_back(boss);
    for (auto& behavior : behaviors) components.push_back(behavior);
    return engine::TemplateLibrary::Instance().Add(
        path, {{"name", path},
               {"layer", "Boss"},
               {"components", components},
               {"children", {{{"name", "Model"},
                              {"components", {{{"type", "SkeletonAnimation"}, {"rig", "boss_golem"}, {"startAnimation", "idle"}}}}}}}});
  }
  // A harmless bullet on the enemy shot layer.
  const engine::Template* BulletTemplate(const std::string& path, engine::Json bullet = engine::Json::object(),
                                         float radius = 0.2f) {
    if (!bullet.contains("type")) bullet["type"] = "MonsterBulletBase";
    return engine::TemplateLibrary::Instance().Add(
        path, {{"name", path},
               {"layer", "EnemyBullet"},
               {"components", {{{"type", "CircleCollider2D"}, {"radius", radius}, {"isTrigger", true}}, bullet}}});
  }
  const engine::Template* MarkTemplate(const std::string& path) {
    return engine::TemplateLibrary::Instance().Add(path, {{"name", path}, {"components", engine::Json::array()}});
  }
  BirdCage* PlaceCage(engine::Vec3 at, float range) {
    engine::Entity* cage = world.CreateEntity("Cage");
    cage->transform().SetPosition(at);
    BirdCage* ring = cage->AddComponent<BirdCage>();
    ring->range = range;
    return ring;
  }
  template <class T = BossCharacter>
  T* SpawnBoss(const engine::Template& boss, engine::Vec3 at) {
    engine::Entity* e = pools().Spawn(StringConst::POOL_OPPONENT_NAME, boss, at, 0);
    return e ? e->GetComponent<T>() : nullptr;
  }
  const std::vector<engine::Entity*>& Shots() { return pools().Spawned(StringConst::POOL_MONSTER_BULLET_NAME); }
};

}  // namespace swarmbreak::testing
