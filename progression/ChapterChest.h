#pragma once
#include <string>

#include "engine/templates/FieldList.h"
#include "progression/CurrencyRewardItem.h"

namespace swarmbreak {

// A survival milestone of a chapter and what claiming it gives.
struct ChapterChest {
  int idChest = 101;  // chapter × 100 + ordinal within the chapter
  std::string description = "Survive for more than 5 min";
  float timeSurvive = 120;  // best survival time needed, in seconds
  CurrencyRewardItem currencyReward;

  static void Fields(engine::FieldList<ChapterChest>& f) {
    f.Field("idChest", &ChapterChest::idChest)
        .Field("description", &ChapterChest::description)
        .Field("timeSurvive", &ChapterChest::timeSurvive, 0.0f, 24.0f * 60 * 60)
        .Field("currencyReward", &ChapterChest::currencyReward);
  }
};

}  // namespace swarmbreak
