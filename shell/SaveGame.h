#pragma once
#include <string_view>

#include "common/Singleton.h"

namespace swarmbreak {

// Saves the profile every few seconds of game time while no battle runs, so a
// player who quits from the home screens keeps what they did there. A battle
// is never interrupted by a save: the run manager saves at the run's end.
class SaveGame : public Singleton<SaveGame> {
 public:
  static constexpr std::string_view TypeName = "SaveGame";

  void Awake() override;
  void Update() override;

  // Seconds of game time between two saves; the first comes once the game
  // time passes lastSaveTime + deltaTime.
  float deltaTime = 5;
  float lastSaveTime = 3;
};

}  // namespace swarmbreak
