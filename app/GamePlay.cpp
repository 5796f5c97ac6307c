#include "app/GamePlay.h"

#include "battle/InGameManager.h"
#include "battle/MainCharacter.h"
#include "common/EventDispatcher.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/tween/TweenManager.h"
#include "progression/GameDynamicData.h"

namespace swarmbreak {
namespace {

constexpr const char* kSceneTemplates[] = {"Map/Camera", "Map/Floor", "Scenes/Battle",
                                           "Characters/Hero",
                                           "UI/Battle/MainUI"};

// Listens for the end of the run and hands its summary on, once. Until the
// battle screen offers the revive, a death ends the run as lost.
class RunEndWatcher : public engine::Component {
 public:
  explicit RunEndWatcher(std::function<void(const RunSummary&)> runEnded) : runEnded_(std::move(runEnded)) {}

  void OnEnable() override {
    auto& bus = EventDispatcher::Instance();
    bus.RegisterListener(EventID::CAMPAIGN_FINISH, this, &RunEndWatcher::OnFinish);
    bus.RegisterListener(EventID::GAME_OVER, this, &RunEndWatcher::OnGameOver);
    bus.RegisterListener(EventID::CHARACTER_DIE, this, &RunEndWatcher::OnHeroDied);
  }
  void OnDisable() override { EventDispatcher::Instance().RemoveListeners(this); }

 private:
  void OnFinish(engine::Component*, const EventParam&) { End(true); }
  void OnGameOver(engine::Component*, const EventParam&) { End(false); }
  void OnHeroDied(engine::Component*, const EventParam&) { EventDispatcher::Instance().PostEvent(this, EventID::GAME_OVER); }
  void End(bool survived) {
    if (told_ || !runEnded_) return;
    told_ = true;
    RunSummary summary;
    summary.survived = survived;
    if (InGameManager* run = InGameManager::Instance()) summary.seconds = run->TotalTimePlay;
    if (GameDynamicData::mainCharacter) summary.level = GameDynamicData::mainCharacter->CurrentLevel();
    summary.kills = GameDynamicData::KillCount;
    summary.gold = GameDynamicData::GoldReceived;
    runEnded_(summary);
  }

  std::function<void(const RunSummary&)> runEnded_;
  bool told_ = false;
};

}  // namespace

void RegisterGamePlay(engine::World& world, std::function<void(const RunSummary&)> runEnded) {
  world.System<engine::PoolManager>();
  world.System<engine::TweenManager>();
  world.System<engine::PhysicsWorld>();
  world.scenes().Register(kGamePlayScene, [runEnded](engine::World& w) {
    for (const char* path : kSceneTemplates)
      if (const engine::Template* t = engine::TemplateLibrary::Instance().Load(path)) t->Instantiate(w);
    w.CreateEntity("RunEndWatcher")->AddComponent<RunEndWatcher>(runEnded);
  });
}

}  // namespace swarmbreak
