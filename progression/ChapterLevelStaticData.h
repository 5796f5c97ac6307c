#pragma once
#include <vector>

#include "progression/ChapterLevelData.h"
#include "progression/RecordIndex.h"

namespace swarmbreak {

// The campaign chapters by level, and in load order: chapter L sits at
// position L − 1, so the files must load as levels 1, 2, 3, … without gaps.
class ChapterLevelStaticData {
 public:
  void Load(RecordSource& source);

  // The chapter, or null after logging "Level doesn't available :" and the level.
  const ChapterLevelData* GetData(int level) const;
  const std::vector<const ChapterLevelData*>& Chapters() const { return index_.Records(); }
  std::string FileOf(const ChapterLevelData& chapter) const { return index_.FileOf(chapter.level); }

 private:
  RecordIndex<int, ChapterLevelData> index_;
};

}  // namespace swarmbreak
