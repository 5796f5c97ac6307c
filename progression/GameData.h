#pragma once
#include <filesystem>
#include <memory>
#include <string_view>

#include "common/Singleton.h"
#include "progression/PlayerData.h"
#include "progression/StaticData.h"

namespace engine {
class KeyValueStore;
class WallClock;
}  // namespace engine

namespace swarmbreak {

// The root of the game's data: the authored content, then the player's profile
// read from the store. Made once and kept across scene loads; a second copy
// removes itself.
class GameData : public Singleton<GameData> {
 public:
  static constexpr std::string_view TypeName = "GameData";

  // Where the data comes from. Start-up sets it before the first Instance();
  // fields left null get an in-memory store (nothing persists) and the
  // device's clock.
  struct Sources {
    engine::KeyValueStore* store = nullptr;
    const engine::WallClock* clock = nullptr;
    std::filesystem::path contentRoot = "content";
  };
  static void UseSources(Sources sources);

  GameData();
  ~GameData() override;

  void Awake() override;

  std::unique_ptr<StaticData> staticData;
  std::unique_ptr<PlayerData> playerData;
  // Where the profile lives and the time it goes by, for the shop's own keys.
  engine::KeyValueStore* store = nullptr;
  const engine::WallClock* clock = nullptr;

 private:
  void RemoveDuplicate();

  std::unique_ptr<engine::KeyValueStore> ownStore_;
  std::unique_ptr<engine::WallClock> ownClock_;
};

}  // namespace swarmbreak
