#pragma once

#include "common/GameModeEnums.h"
#include "progression/ChallengeData.h"
#include "progression/RecordIndex.h"

namespace swarmbreak {

// The challenge difficulties, by difficulty; read from the modes folder.
class ChallengeStaticData {
 public:
  void Load(RecordSource& source);

  // The record, or null after logging "Level doesn't available :" and the key.
  const ChallengeData* GetData(ChallengeLevel key) const;

 private:
  RecordIndex<ChallengeLevel, ChallengeData> index_;
};

}  // namespace swarmbreak
