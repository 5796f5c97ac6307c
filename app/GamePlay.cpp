/*
 * Prepares a world for battles and registers how the battle scene is built. The systems are set up
 * once, at registration, while the templates are instantiated each time the scene builder runs.
 */
#include "app/GamePlay.h"

#include "engine/core/World.h"
#include "engine/input/VirtualJoysticks.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/tween/TweenManager.h"

namespace swarmbreak {
namespace {

constexpr const char* kBattleTemplates[] = {"Map/Camera", "Map/Floor", "Scenes/Battle",
                                           "Characters/Hero", "UI/Battle/MainUI"};

}  // namespace

void RegisterGamePlay(engine::World& world, std::function<void(const RunSummary&)> runEnded,
                      engine::JobSystem* physicsJobs) {
  // The hero's thumb stick; the battle screen draws it and sizes its reach.
  world.System<engine::VirtualJoysticks>().Add("Movement");
  world.System<engine::PoolManager>();
  world.System<engine::TweenManager>();
  // A null pointer is passed on as it is when the caller gives no job system.
  world.System<engine::PhysicsWorld>().UseJobs(physicsJobs);
  // The callback is captured by value because the builder is kept after this function returns. A
  // template that fails to load is skipped and the rest are still created.
  world.scenes().Register(kGamePlayScene, [runEnded](engine::World& w) {
    for (const char* path : kBattleTemplates)
      if (const engine::Template* t = engine::TemplateLibrary::Instance().Load(path)) t->Instantiate(w);
    w.CreateEntity("RunEndWatcher")->AddComponent<RunEndWatcher>(runEnded);
  });
}

}  // namespace swarmbreak
