#pragma once
#include <string>

#include "common/ItemEnums.h"

namespace swarmbreak {

// The merge machine as its main item set it up: how many more items it
// takes and which ones may join.
struct MergeData {
  int subCount = 0;
  MergeType mergeType = MergeType::NONE;
  std::string itemMainID;
  Rarity itemMainRarity = Rarity::Common;
  ItemType itemMainSlot = ItemType::NONE;
};

}  // namespace swarmbreak
