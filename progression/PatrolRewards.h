#pragma once
#include <cstdint>
#include <optional>

namespace swarmbreak {

class PlayerSaveData;
class StaticData;

// What a patrol claim pays at the idle rates of the best unlocked chapter.
struct PatrolReward {
  int64_t gold = 0;
  int64_t exp = 0;
  int items = 0;   // Common equipment
  int pieces = 0;  // random design pieces
};

// Claims of patrol rewards: the normal one on the idle clock, and the quick
// patrols for stamina that do not touch it.
class PatrolRewards {
 public:
  static constexpr int64_t kQuickPatrolStamina = 15;

  PatrolRewards(PlayerSaveData& save, const StaticData& data);
  // The claims of the running game's profile; none before the game data exists.
  static std::optional<PatrolRewards> OfGame();

  PatrolReward GetRewardPatrol(bool isQuick) const;
  // Pays a claim, fills the group reward popup's list and saves the profile
  // in one commit. A normal claim within ten minutes of the last one, or a
  // quick patrol without stamina or patrols left, pays nothing (false).
  bool CollectPatrol(bool isQuickEarnings);

 private:
  void PayRewards(bool isQuick);

  PlayerSaveData& save_;
  const StaticData& data_;
};

}  // namespace swarmbreak
