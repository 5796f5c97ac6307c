#pragma once
#include "engine/templates/FieldList.h"

namespace swarmbreak {

// One outcome of the treasure chest: how many skills it raises, and its
// weight among the chest's outcomes.
struct GachaReward {
  int countItem = 0;
  int percent = 0;

  static void Fields(engine::FieldList<GachaReward>& f) {
    f.Field("countItem", &GachaReward::countItem).Field("percent", &GachaReward::percent);
  }
};

}  // namespace swarmbreak
