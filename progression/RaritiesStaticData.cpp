#include "progression/RaritiesStaticData.h"

#include "common/StringConst.h"

namespace swarmbreak {

void RaritiesStaticData::Load(RecordSource& source) {
  for (auto& loaded : RecordKinds<RarityData>().Add<RarityData>("RarityData").Load(source, StringConst::PATH_RARITIES_DATA)) {
    const Rarity key = loaded.record->type;
    index_.Add(std::move(loaded), key, "type");
  }
}

const RarityData* RaritiesStaticData::GetData(Rarity key) const { return index_.Get(key, "Rarity Id doesn't available :"); }

}  // namespace swarmbreak
