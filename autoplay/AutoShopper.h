#pragma once
#include <cstdint>

namespace engine {
class KeyValueStore;
class WallClock;
}  // namespace engine

namespace swarmbreak {

class PlayerData;
class StaticData;

// What the autoplay does in the shop before each run, as a thrifty player
// would: takes every free box of the day that is there (the bot counts its
// video as watched), then opens the gem boxes it can pay for with the gems it
// holds above a reserve, ten at a time while it can. The outfitter then wears
// what is better.
class AutoShopper {
 public:
  // Gems kept back for what a run may ask of them.
  static constexpr int64_t kGemReserve = 200;

  // The boxes it opened, free ones included.
  static int Shop(PlayerData& player, engine::KeyValueStore& store, const engine::WallClock& clock,
                  const StaticData& catalogue);
};

}  // namespace swarmbreak
