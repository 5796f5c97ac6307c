#pragma once
#include <string_view>

#include "progression/ItemGachaShopData.h"

namespace engine {
class KeyValueStore;
class WallClock;
}  // namespace engine

namespace swarmbreak {

class PlayerData;

// The shop's side of a gacha box: the price, the pull and the free box of the
// day. Every sale takes the price and puts the items in the bag in one save,
// so a box is never paid for without its items, nor the other way round.
class GachaBoxSale {
 public:
  enum class Option { One, Ten };
  enum class Outcome { Opened, NotEnough, Refused };

  // The free box comes back this long after it was taken.
  static constexpr int64_t kFreeBoxSeconds = 23 * 3600;

  GachaBoxSale(PlayerData& player, engine::KeyValueStore& store, const engine::WallClock& clock)
      : player_(player), store_(store), clock_(clock) {}

  // Opens one box or ten for the record's price. Refused (nothing taken) for a
  // price below zero, a ten-box sale the record does not offer, or a pool
  // that gives nothing; the results are in GameDynamicData for the screen.
  Outcome Buy(const ItemGachaShopData& box, Option option);

  // The free box is there once the time stored under `packageId` has come.
  bool IsFreeBoxAvailable(std::string_view packageId) const;
  // Opens the day's free box (the video was watched) and sets when the next
  // one comes; Refused when the free box is not available yet.
  Outcome TakeFreeBox(const ItemGachaShopData& box, std::string_view packageId);

 private:
  bool Open(GachaType type, int count);

  PlayerData& player_;
  engine::KeyValueStore& store_;
  const engine::WallClock& clock_;
};

}  // namespace swarmbreak
