/*
 * Loads the rarity records and indexes them by their type, correcting subCount before each record
 * is handed over.
 */
#include "progression/RaritiesStaticData.h"

#include <algorithm>
#include <string>

#include "common/StringConst.h"
#include "engine/core/Log.h"

namespace swarmbreak {

void RaritiesStaticData::Load(RecordSource& source) {
  for (auto& loaded : RecordKinds<RarityData>().Add<RarityData>("RarityData").Load(source, StringConst::PATH_RARITIES_DATA)) {
    // Copied out because the record is moved into the index below.
    const Rarity key = loaded.record->type;
    int& subCount = loaded.record->subCount;
    // A subCount of 5 becomes 2 and -1 becomes 0; the log line is built before the overwrite, so
    // it shows the loaded value.
    if (const int kept = std::clamp(subCount, 0, kMaxSubCount); kept != subCount) {
      engine::Log::Error(loaded.file + ": subCount: " + std::to_string(subCount) + " is outside 0 to " +
                         std::to_string(kMaxSubCount) + "; taken as " + std::to_string(kept));
      subCount = kept;
    }
    index_.Add(std::move(loaded), key, "type");
  }
}

const RarityData* RaritiesStaticData::GetData(Rarity key) const { return index_.Get(key, "Rarity Id doesn't available :"); }

}  // namespace swarmbreak
