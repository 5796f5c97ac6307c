#pragma once
#include <functional>

namespace engine {
class World;
}

namespace swarmbreak {

// The battle scene: the camera on the hero, the chapter's floor and
// background, the run manager and wave spawner, and the hero.
constexpr const char* kGamePlayScene = "GamePlay";

// How a run ended, for whoever watches (the headless program prints it).
struct RunSummary {
  bool survived = false;
  float seconds = 0;
  int level = 0;
  int kills = 0;
  int gold = 0;
};

// `runEnded` is told once when the chapter is finished or the game is over.
void RegisterGamePlay(engine::World& world, std::function<void(const RunSummary&)> runEnded);

}  // namespace swarmbreak
