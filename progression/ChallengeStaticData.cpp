/*
 * Loads the challenge records and files them by difficulty, so Load has to run before GetData can
 * find anything.
 */
#include "progression/ChallengeStaticData.h"

#include "common/StringConst.h"

namespace swarmbreak {

void ChallengeStaticData::Load(RecordSource& source) {
  for (auto& loaded : RecordKinds<ChallengeData>().Add<ChallengeData>("ChallengeData").Load(source, StringConst::PATH_GAME_MODE_DATA)) {
    // Copied out first, because the next line moves the loaded record into the index.
    const ChallengeLevel key = loaded.record->Difficult;
    index_.Add(std::move(loaded), key, "Difficult");
  }
}

const ChallengeData* ChallengeStaticData::GetData(ChallengeLevel key) const { return index_.Get(key, "Level doesn't available :"); }

}  // namespace swarmbreak
