/*
 * Fills an index of game mode records keyed by their Mode and answers lookups from it.
 */
#include "progression/ModeStaticData.h"

#include "common/StringConst.h"

namespace swarmbreak {

void ModeStaticData::Load(RecordSource& source) {
  for (auto& loaded : RecordKinds<GameModeData>().Add<GameModeData>("GameModeData").Load(source, StringConst::PATH_GAME_MODE_DATA)) {
    // Copied before the record is moved into the index.
    const GameMode key = loaded.record->Mode;
    index_.Add(std::move(loaded), key, "Mode");
  }
}

const GameModeData* ModeStaticData::GetData(GameMode key) const { return index_.Get(key, "Level doesn't available :"); }

}  // namespace swarmbreak
