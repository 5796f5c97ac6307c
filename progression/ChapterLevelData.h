/*
 * Holds one chapter as plain data and describes how that data is bound. The member initialisers
 * give the starting values, and Fields ties each member to its name in the data, with bounds for
 * the plain numbers. ChapterLevelStaticData loads these records and files them by level, so level
 * serves as both lookup key and expected load position.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/templates/FieldList.h"
#include "progression/BaseScriptObject.h"
#include "progression/BossContainer.h"
#include "progression/ChapterChest.h"
#include "progression/CurrencyRewardItem.h"
#include "progression/MiniBossContainer.h"
#include "progression/WaveMonsterData.h"

namespace swarmbreak {

// A campaign chapter: its pictures, play time, rewards, idle earnings,
// survival chests and its spawn schedule.
struct ChapterLevelData : BaseScriptObject {
  // A chapter lasts at most a day; the campaign has at most this many.
  static constexpr int kMaxSeconds = 24 * 60 * 60;
  static constexpr int kMaxLevel = 999;

  std::string icon;  // chapter picture
  std::string bg;    // arena floor of the battle
  int level = 1;
  // The default of 900 is 15 minutes; Fields bounds the value to 1 through 86400.
  int timePlay = 900;  // seconds to survive
  std::string title = "ChapterData/tit.";
  std::string des = "ChapterData/des.";
  int afkEarningGoldPerMin = 100;
  int afkEarningExpPerMin = 30;
  // Fractions add up over time: 0.01 per minute makes one piece in 100 minutes, and the 0.0022
  // below makes one item in about 455.
  float afkEarningPieceUpgradePerMin = 0.01f;
  float afkEarningItemPerMin = 0.0022f;
  std::vector<CurrencyRewardItem> gameoverRewards;
  std::vector<CurrencyRewardItem> rewards;
  std::vector<ChapterChest> chapterChests;
  std::vector<WaveMonsterData> waves;
  std::vector<MiniBossContainer> miniBoss;
  std::vector<BossContainer> listBoss;

  // A new member needs its own entry here to be bound. The strings are the names used in the data,
  // so changing one breaks the records that use it, while renaming a member does not.
  static void Fields(engine::FieldList<ChapterLevelData>& f) {
    f.Include<BaseScriptObject>()
        .Field("icon", &ChapterLevelData::icon)
        .Field("bg", &ChapterLevelData::bg)
        .Field("level", &ChapterLevelData::level, 1, kMaxLevel)
        .Required()
        .Field("timePlay", &ChapterLevelData::timePlay, 1, kMaxSeconds)
        .Required()
        .Field("title", &ChapterLevelData::title)
        .Field("des", &ChapterLevelData::des)
        .Field("afkEarningGoldPerMin", &ChapterLevelData::afkEarningGoldPerMin, 0, 1'000'000)
        .Field("afkEarningExpPerMin", &ChapterLevelData::afkEarningExpPerMin, 0, 1'000'000)
        .Field("afkEarningPieceUpgradePerMin", &ChapterLevelData::afkEarningPieceUpgradePerMin, 0.0f, 1000.0f)
        .Field("afkEarningItemPerMin", &ChapterLevelData::afkEarningItemPerMin, 0.0f, 1000.0f)
        .Field("gameoverRewards", &ChapterLevelData::gameoverRewards)
        .Field("rewards", &ChapterLevelData::rewards)
        .Field("chapterChests", &ChapterLevelData::chapterChests)
        .Field("waves", &ChapterLevelData::waves)
        .Required()
        .Field("miniBoss", &ChapterLevelData::miniBoss)
        .Field("listBoss", &ChapterLevelData::listBoss);
  }
};

}  // namespace swarmbreak
