#pragma once
#include <optional>

#include "common/ItemEnums.h"
#include "progression/GachaEquipmentSystemData.h"

namespace swarmbreak {

struct EquipmentData;

// What one pull of a gacha box comes up with.
struct GachaDrawResult {
  const EquipmentData* equipment = nullptr;
  Rarity rarity = Rarity::Common;
};

// One pull from a pool: a rarity by weight, then an item, from the super items
// when the pool drops them at that rarity and the super roll says so. Nothing
// when the pool's weights give no rarity or the chosen list is empty (logged).
// Weights below zero count as none: a negative weight would shift the others.
std::optional<GachaDrawResult> DrawGacha(const GachaEquipmentSystemData& pool);

}  // namespace swarmbreak
