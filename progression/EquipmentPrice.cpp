/*
 * Triples the base price for each rarity step: a base of 50 becomes 450 at rarity value 2.
 */
#include "progression/EquipmentPrice.h"

#include <cmath>

namespace swarmbreak {

std::int64_t CalculatePriceEquipment(int basePrice, Rarity rarity) {
  const float factor = std::pow(3.0f, static_cast<float>(static_cast<int>(rarity)));
  return static_cast<std::int64_t>(std::nearbyint(factor * static_cast<float>(basePrice)));
}

}  // namespace swarmbreak
