/*
 * Loads the item records into an index by id, then walks that index once to gather the equipment.
 * Lookups and random draws work on what Load left behind, so they need it to have run.
 */
#include "progression/ItemsStaticData.h"

#include "common/StringConst.h"
#include "engine/core/Random.h"

namespace swarmbreak {

void ItemsStaticData::Load(RecordSource& source) {
  const auto kinds = RecordKinds<ItemBagData>().Add<ItemBagData>("ItemBagData").Add<EquipmentData>("EquipmentData");
  for (auto& loaded : kinds.Load(source, StringConst::PATH_ITEMS_DATA)) {
    // Copied out first, because the record is moved away in the next call.
    const std::string key = loaded.record->id;
    index_.Add(std::move(loaded), key, "id");
  }
  for (const ItemBagData* item : index_.Records())
    if (const auto* equipment = dynamic_cast<const EquipmentData*>(item)) {
      equipments_.push_back(equipment);
      hasOrdinaryEquipment_ = hasOrdinaryEquipment_ || !equipment->isSuper;
    }
}

const ItemBagData* ItemsStaticData::GetData(const std::string& id) const {
  return index_.Get(id, "Item Id doesn't available :");
}

const EquipmentData* ItemsStaticData::GetRandomEquipment(bool containSuperItem) const {
  // Redrawing until an allowed item comes up would never end without one.
  if (equipments_.empty() || (!containSuperItem && !hasOrdinaryEquipment_)) {
    engine::Log::Error("No equipment can be drawn");
    return nullptr;
  }
  const EquipmentData* picked = nullptr;
  // Redrawing instead of skipping to a neighbour keeps the allowed items equally likely.
  do {
    picked = equipments_[engine::Random::Range(0, static_cast<int>(equipments_.size()))];
  } while (picked->isSuper && !containSuperItem);
  return picked;
}

}  // namespace swarmbreak
