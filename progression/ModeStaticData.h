#pragma once

#include "common/GameModeEnums.h"
#include "progression/GameModeData.h"
#include "progression/RecordIndex.h"

namespace swarmbreak {

// The game modes, by mode (they share their folder with the challenges).
class ModeStaticData {
 public:
  void Load(RecordSource& source);

  // The record, or null after logging "Level doesn't available :" and the key.
  const GameModeData* GetData(GameMode key) const;

 private:
  RecordIndex<GameMode, GameModeData> index_;
};

}  // namespace swarmbreak
