#pragma once
#include <functional>

#include "app/RunEndWatcher.h"

namespace engine {
class JobSystem;
class World;
}

namespace swarmbreak {

// The battle scene: the camera on the hero, the chapter's floor and
// background, the run manager and wave spawner, the hero and the battle
// screen with its popups.
constexpr const char* kGamePlayScene = "GamePlay";

// `runEnded` is told once per run, shortly after the chapter is finished or
// the game is over. The physics shares its step out to `physicsJobs` when
// given (which must outlive the world); a run plays the same either way.
void RegisterGamePlay(engine::World& world, std::function<void(const RunSummary&)> runEnded,
                      engine::JobSystem* physicsJobs = nullptr);

}  // namespace swarmbreak
