#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "common/GameModeEnums.h"
#include "common/ItemEnums.h"
#include "common/Singleton.h"
#include "progression/EquipmentSystem.h"
#include "progression/UserEquipment.h"

namespace engine {
struct AsyncLoad;
}

namespace swarmbreak {

// The game's root service for what the home screens start: a run of a mode.
class GameSystem : public Singleton<GameSystem> {
 public:
  static constexpr std::string_view TypeName = "GameSystem";

  GameSystem();
  ~GameSystem() override;

  // Builds the equipment system on the profile: a profile that does not fit
  // the catalogue is mended, a new player gets the starting set, and the
  // hero's stats are computed from what is worn.
  void Awake() override;
  // What the worn items make of the hero; null until the profile exists.
  std::unique_ptr<EquipmentSystem> equipmentSystem;
  static constexpr std::string_view SCENE_GAMEPLAY = "GamePlay";

  // A campaign chapter starts a campaign run; the daily and challenge modes
  // are not playable yet; any other mode does nothing.
  void StartPlayMode(GameMode mode, int level);
  // Starts a run of the chapter when the player holds the campaign's stamina
  // and the chapter is one that can be played: the stamina is taken, the
  // mode and chapter recorded, the run's skills cleared and the battle
  // loaded. Otherwise nothing happens (the stamina counter is the player's
  // way to more), and a second tap while the battle loads starts nothing.
  // True when the run starts.
  bool PlayCampaign(int level);
  // Does nothing: challenge runs do not exist yet.
  void PlayChallenge(int level);

  // Opens `count` boxes of that kind: every item drawn goes into the bag, and
  // a display copy of each is returned and kept for the result screen. The
  // price is the shop's to take, and the save too, so that price and goods
  // reach the disk in one commit. A pull that gives nothing (a broken pool)
  // is left out of the results.
  std::vector<std::shared_ptr<UserEquipment>> OpenGacha(GachaType gachaType, int count);

 private:
  std::shared_ptr<engine::AsyncLoad> battleLoad_;
};

}  // namespace swarmbreak
