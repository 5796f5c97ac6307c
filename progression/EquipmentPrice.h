#pragma once
#include <cstdint>

#include "common/ItemEnums.h"

namespace swarmbreak {

// Gem price of an equipment item at a rarity: 3^rarity × base price, in single
// precision, rounded to the nearest integer (halves to even).
std::int64_t CalculatePriceEquipment(int basePrice, Rarity rarity);

}  // namespace swarmbreak
