/*
 * Loads the shop records and the draw pools and indexes both by gacha type, so one type finds the
 * price and the contents of a box. Each pool is linked to the equipment catalogue and its weights
 * are checked before it is stored. Bad values are logged and loading goes on.
 */
#include "progression/GachaStaticData.h"

#include <algorithm>
#include <string>

#include "common/StringConst.h"

namespace swarmbreak {
namespace {

// Links every listed id to its equipment record; an id that names none is
// reported with its file and field and left out of the pool.
void LinkEquipments(std::vector<EquipmentRef>& refs, const ItemsStaticData& items, const std::string& file,
                    const char* field) {
  // The search does not stop at a match, so if two records shared an id the later one would be
  // linked.
  for (size_t i = 0; i < refs.size(); ++i) {
    for (const EquipmentData* equipment : items.Equipments())
      if (equipment->id == refs[i].id) refs[i].data = equipment;
    if (!refs[i].data) {
      engine::Log::Error(file + ": " + field + "[" + std::to_string(i) + "]: no equipment '" + refs[i].id + "'");
    }
  }
  // Removal waits until the loop is over, so the logged indices match the positions in the
  // authored list.
  std::erase_if(refs, [](const EquipmentRef& ref) { return ref.data == nullptr; });
}

// Only reports: the value stays in the record as written.
void ReportBelowZero(int value, const std::string& file, const std::string& field) {
  if (value < 0) engine::Log::Error(file + ": " + field + ": " + std::to_string(value) + " is below 0");
}

// A pool whose weights leave nothing to draw gives empty boxes.
void CheckWeights(const GachaEquipmentSystemData& pool, const std::string& file) {
  // Counts weights as RollRarity does, with negatives as zero: -5 and 10 total 10, and the pool
  // can still be drawn from.
  int total = 0;
  for (size_t i = 0; i < pool.rarityData.size(); ++i) {
    ReportBelowZero(pool.rarityData[i].point, file, "rarityData[" + std::to_string(i) + "].point");
    total += std::max(pool.rarityData[i].point, 0);
  }
  if (total <= 0) engine::Log::Error(file + ": rarityData: no rarity has a weight above 0");
  ReportBelowZero(pool.pointNormal, file, "pointNormal");
  ReportBelowZero(pool.pointSuper, file, "pointSuper");
}

}  // namespace

void GachaStaticData::Load(RecordSource& source, const ItemsStaticData& items) {
  const auto shopKinds = RecordKinds<ItemGachaShopData>().Add<ItemGachaShopData>("ItemGachaShopData");
  for (auto& loaded : shopKinds.Load(source, StringConst::PATH_SHOP_GACHA_DATA)) {
    ReportBelowZero(loaded.record->currencyValue, loaded.file, "currencyValue");
    ReportBelowZero(loaded.record->currencyValue2, loaded.file, "currencyValue2");
    // The key is copied out first, because the record may no longer be reachable through `loaded`
    // once it is moved into the index.
    const GachaType key = loaded.record->gachaType;
    shop_.Add(std::move(loaded), key, "gachaType");
  }
  const auto poolKinds = RecordKinds<GachaEquipmentSystemData>().Add<GachaEquipmentSystemData>("GachaEquipmentSystemData");
  for (auto& loaded : poolKinds.Load(source, StringConst::PATH_SYSTEM_GACHA_DATA)) {
    // The links point at records obtained from `items`, so those must stay alive as long as the
    // pools are in use.
    LinkEquipments(loaded.record->equipments, items, loaded.file, "equipments");
    LinkEquipments(loaded.record->superEquipments, items, loaded.file, "superEquipments");
    CheckWeights(*loaded.record, loaded.file);
    const GachaType key = loaded.record->gachaType;
    pools_.Add(std::move(loaded), key, "gachaType");
  }
}

const ItemGachaShopData* GachaStaticData::GetDataItemShop(GachaType type) const {
  return shop_.Get(type, "Pool Gacha doesn't available :");
}

const GachaEquipmentSystemData* GachaStaticData::GetSystemData(GachaType type) const {
  return pools_.Get(type, "Pool System Gacha doesn't available :");
}

}  // namespace swarmbreak
