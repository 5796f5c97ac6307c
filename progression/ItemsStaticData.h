#pragma once
#include <string>
#include <vector>

#include "progression/EquipmentData.h"
#include "progression/ItemBagData.h"
#include "progression/RecordIndex.h"

namespace swarmbreak {

// Every bag item by id, and the equipment among them in the same order.
class ItemsStaticData {
 public:
  void Load(RecordSource& source);

  // The item (an EquipmentData where the record is one), or null after logging.
  const ItemBagData* GetData(const std::string& id) const;
  // The item, or null without a word (for checks that report on their own).
  const ItemBagData* Find(const std::string& id) const { return index_.Find(id); }
  // A uniformly drawn equipment; super items only when allowed. Null when no
  // equipment qualifies.
  const EquipmentData* GetRandomEquipment(bool containSuperItem) const;

  const std::vector<const ItemBagData*>& Items() const { return index_.Records(); }
  const std::vector<const EquipmentData*>& Equipments() const { return equipments_; }

 private:
  RecordIndex<std::string, ItemBagData> index_;
  std::vector<const EquipmentData*> equipments_;
  bool hasOrdinaryEquipment_ = false;
};

}  // namespace swarmbreak
