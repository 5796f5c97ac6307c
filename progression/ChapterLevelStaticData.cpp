/*
 * Loads the chapter records into an index keyed by level, reporting breaks in the sequence, and
 * answers lookups from it.
 */
#include "progression/ChapterLevelStaticData.h"

#include "common/StringConst.h"

namespace swarmbreak {

void ChapterLevelStaticData::Load(RecordSource& source) {
  const auto kinds = RecordKinds<ChapterLevelData>().Add<ChapterLevelData>("ChapterLevelData");
  for (auto& loaded : kinds.Load(source, StringConst::PATH_CHAPTERS_DATA)) {
    const int key = loaded.record->level;
    // Worked out before Add, which may change the count: with two records held, only level 3 is in
    // sequence. An out-of-order chapter is reported but still handed to the index.
    const bool inSequence = static_cast<int>(index_.Records().size()) + 1 == key;
    const std::string file = loaded.file;
    index_.Add(std::move(loaded), key, "level");
    // The chapter picker finds chapter L at position L − 1.
    if (!inSequence)
      engine::Log::Error(file + ": level: chapter " + std::to_string(key) + " is out of order; chapters must load as 1, 2, 3, ...");
  }
}

const ChapterLevelData* ChapterLevelStaticData::GetData(int level) const {
  return index_.Get(level, "Level doesn't available :");
}

}  // namespace swarmbreak
