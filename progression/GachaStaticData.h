#pragma once
#include "common/ItemEnums.h"
#include "progression/GachaEquipmentSystemData.h"
#include "progression/ItemGachaShopData.h"
#include "progression/ItemsStaticData.h"
#include "progression/RecordIndex.h"

namespace swarmbreak {

// Each gacha box twice over: as the shop sells it and as the pool it draws from.
class GachaStaticData {
 public:
  // The pools name their items by id; `items` must be loaded already.
  void Load(RecordSource& source, const ItemsStaticData& items);

  // The shop record, or null after logging "Pool Gacha doesn't available :".
  const ItemGachaShopData* GetDataItemShop(GachaType type) const;
  // The pool, or null after logging "Pool System Gacha doesn't available :".
  const GachaEquipmentSystemData* GetSystemData(GachaType type) const;

 private:
  RecordIndex<GachaType, ItemGachaShopData> shop_;
  RecordIndex<GachaType, GachaEquipmentSystemData> pools_;
};

}  // namespace swarmbreak
