#pragma once
#include <vector>

#include "common/ItemEnums.h"
#include "progression/SlotData.h"
#include "progression/RecordIndex.h"

namespace swarmbreak {

// The equipment slots, by slot.
class SlotStaticData {
 public:
  void Load(RecordSource& source);

  // The record, or null after logging "Design Id doesn't available :" and the key.
  const SlotData* GetData(ItemType key) const;
  const std::vector<const SlotData*>& Records() const { return index_.Records(); }

 private:
  RecordIndex<ItemType, SlotData> index_;
};

}  // namespace swarmbreak
