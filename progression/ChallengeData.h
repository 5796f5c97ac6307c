/*
 * Describes one challenge difficulty and binds its fields, with the inherited id, to their
 * authored names.
 */
#pragma once
#include <string>
#include <vector>

#include "common/GameModeEnums.h"
#include "engine/templates/FieldList.h"
#include "progression/BaseScriptObject.h"
#include "progression/CurrencyRewardItem.h"

namespace swarmbreak {

// A challenge difficulty with its unlock chapter and rewards.
struct ChallengeData : BaseScriptObject {
  int Level = 1;
  std::string Icon;
  std::string Title;
  int RequireUnlockChapterLv = 2;
  // The key ChallengeStaticData files the record under; Level plays no part in that lookup. A
  // record that leaves it out keeps HARD and is filed there.
  ChallengeLevel Difficult = ChallengeLevel::HARD;
  std::vector<CurrencyRewardItem> CurrencyRewards;

  static void Fields(engine::FieldList<ChallengeData>& f) {
    f.Include<BaseScriptObject>()
        .Field("Level", &ChallengeData::Level)
        .Field("Icon", &ChallengeData::Icon)
        .Field("Title", &ChallengeData::Title)
        .Field("RequireUnlockChapterLv", &ChallengeData::RequireUnlockChapterLv)
        .Field("Difficult", &ChallengeData::Difficult)
        .Field("CurrencyRewards", &ChallengeData::CurrencyRewards);
  }
};

}  // namespace swarmbreak
