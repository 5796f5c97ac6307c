/*
 * Draws one item in up to three separate rolls: the rarity by weight, then, where super items may
 * drop, the choice of list, then an entry of that list with equal chance. DrawGacha only reads the
 * pool, and stops with an empty result when a stage has nothing to offer.
 */
#include "progression/GachaDraw.h"

#include <algorithm>
#include <string>

#include "common/EnumText.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace swarmbreak {
namespace {

// Each weight is taken off the roll until it falls below zero. With weights 70, 25 and 5, a roll
// of 80 becomes 10, then -15, so the second entry wins.
std::optional<Rarity> RollRarity(const std::vector<RarityGachaData>& table) {
  int total = 0;
  for (const RarityGachaData& entry : table) total += std::max(entry.point, 0);
  if (total <= 0) return std::nullopt;
  int roll = engine::Random::Range(0, total);
  for (const RarityGachaData& entry : table) {
    roll -= std::max(entry.point, 0);
    if (roll < 0) return entry.rarity;
  }
  return std::nullopt;
}

// With 90 normal and 10 super points, rolls from 90 up take the super list, unless it is empty.
const std::vector<EquipmentRef>& ItemList(const GachaEquipmentSystemData& pool, Rarity rarity) {
  if (!pool.isDropSuperItem || rarity < pool.rarityDropSuper) return pool.equipments;
  const int normal = std::max(pool.pointNormal, 0);
  const int roll = engine::Random::Range(0, normal + std::max(pool.pointSuper, 0));
  return roll >= normal && !pool.superEquipments.empty() ? pool.superEquipments : pool.equipments;
}

}  // namespace

std::optional<GachaDrawResult> DrawGacha(const GachaEquipmentSystemData& pool) {
  const std::optional<Rarity> rarity = RollRarity(pool.rarityData);
  if (!rarity) {
    engine::Log::Error("Gacha data error : Check rarity data point");
    return std::nullopt;
  }
  engine::Log::Info("Open Gacha Success :" + std::string(ToString(pool.gachaType)));
  engine::Log::Info("Collect Rarity :" + std::string(ToString(*rarity)));
  const std::vector<EquipmentRef>& list = ItemList(pool, *rarity);
  if (list.empty()) {
    engine::Log::Error("Gacha data error : the pool has no item to give");
    return std::nullopt;
  }
  const EquipmentRef& picked = list[engine::Random::Range(0, static_cast<int>(list.size()))];
  return GachaDrawResult{picked.data, *rarity};
}

}  // namespace swarmbreak
