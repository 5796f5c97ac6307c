#pragma once
#include <string>

namespace swarmbreak {

// One cell of the chapter picker: the chapter's picture and its number.
struct ChapterSlotData {
  std::string sprite;
  int level = 0;
};

}  // namespace swarmbreak
