/*
 * Files the slot records under their item type, the first record of a type winning.
 */
#include "progression/SlotStaticData.h"

#include "common/StringConst.h"

namespace swarmbreak {

void SlotStaticData::Load(RecordSource& source) {
  for (auto& loaded : RecordKinds<SlotData>().Add<SlotData>("SlotData").Load(source, StringConst::PATH_SLOTS_DATA)) {
    // Read before the move, which hands the record to the index.
    const ItemType key = loaded.record->type;
    index_.Add(std::move(loaded), key, "type");
  }
}

const SlotData* SlotStaticData::GetData(ItemType key) const { return index_.Get(key, "Design Id doesn't available :"); }

}  // namespace swarmbreak
