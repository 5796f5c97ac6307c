/*
 * Decides which survival chests can be claimed and pays them out. The whole claim state is one
 * number in the save, CollectChapterChestProgress, compared with chest ids of the form chapter ×
 * 100 + ordinal. ClaimChest checks with IsClaimable, adds the reward, advances the progress
 * through SetRewardProgress and then saves. The object holds references to the save and the
 * chapter table, so it must not outlive either.
 */
#include "progression/ChapterChestClaims.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "progression/ChapterLevelStaticData.h"
#include "progression/GameData.h"
#include "progression/PlayerSaveData.h"

namespace swarmbreak {

ChapterChestClaims::ChapterChestClaims(PlayerSaveData& save, const ChapterLevelStaticData& chapters)
    : save_(save), chapters_(chapters) {}

std::optional<ChapterChestClaims> ChapterChestClaims::OfGame() {
  GameData* data = GameData::Instance();
  if (!data || !data->staticData || !data->playerData) return std::nullopt;
  return ChapterChestClaims(data->playerData->saveData, data->staticData->levelsData);
}

// Integer division drops the ordinal: 103 gives 1 and 200 gives 2. Zero is the progress before any
// claim and is mapped to chapter 1.
int ChapterChestClaims::ToRewardChapter(int progress) { return progress == 0 ? 1 : progress / 100; }

bool ChapterChestClaims::IsFinished(const ChapterLevelData& chapter) const {
  // True for a chapter without chests, so the search for the shown chapter steps over it.
  return std::all_of(chapter.chapterChests.begin(), chapter.chapterChests.end(),
                     [this](const ChapterChest& chest) { return IsClaimed(chest); });
}

const ChapterLevelData* ChapterChestClaims::GetChapterDataByProgressCollectReward() const {
  int level = std::min(ToRewardChapter(save_.CollectChapterChestProgress), save_.BestChapterLevel);
  for (;;) {
    const ChapterLevelData* chapter = chapters_.GetData(level);
    // Ends at a missing record, at the best unlocked chapter or at one with chests left. With
    // progress 105, chapter 1 finished and chapter 3 the best, level goes from 1 to 2.
    if (!chapter || level >= save_.BestChapterLevel || !IsFinished(*chapter)) return chapter;
    ++level;
  }
}

bool ChapterChestClaims::IsClaimed(const ChapterChest& chest) const {
  // One comparison is enough because ids grow with chapter and ordinal: progress 200 covers 101 to
  // 199 but not 201.
  return chest.idChest <= save_.CollectChapterChestProgress;
}

bool ChapterChestClaims::IsTimeReached(const ChapterChest& chest) const {
  return chest.timeSurvive <= save_.GetBestTimeSurviveByChapter(ToRewardChapter(chest.idChest));
}

bool ChapterChestClaims::IsClaimable(const ChapterChest& chest) const {
  if (IsClaimed(chest) || !IsTimeReached(chest)) return false;
  const ChapterLevelData* chapter = chapters_.GetData(ToRewardChapter(chest.idChest));
  if (!chapter || ToRewardChapter(chest.idChest) > save_.BestChapterLevel) return false;
  // Only the first unclaimed chest: claiming a later one would mark the ones
  // before it claimed without paying them.
  for (const ChapterChest& other : chapter->chapterChests)
    if (!IsClaimed(other)) return other.idChest == chest.idChest;
  // Reached when the chest is not listed in its chapter's record and all the listed ones are
  // claimed.
  return false;
}

bool ChapterChestClaims::HasClaimable() const {
  const ChapterLevelData* chapter = GetChapterDataByProgressCollectReward();
  return chapter && std::any_of(chapter->chapterChests.begin(), chapter->chapterChests.end(),
                                [this](const ChapterChest& chest) { return IsClaimable(chest); });
}

ChapterChestClaims::Claim ChapterChestClaims::ClaimChest(const ChapterChest& chest) {
  // Checked again at the moment of paying: once the progress has reached this id, a repeated call
  // is refused and pays nothing.
  if (!IsClaimable(chest)) return Claim::Refused;
  save_.AddCurrency(chest.currencyReward.currency, chest.currencyReward.number);
  const bool movedOn = SetRewardProgress(chest.idChest);
  save_.SavePlayerData();
  return movedOn ? Claim::MovedOn : Claim::Claimed;
}

// Changes the save in memory only; ClaimChest does the saving afterwards.
bool ChapterChestClaims::SetRewardProgress(int id) {
  engine::Log::Info("SetRewardProgress :" + std::to_string(id));
  save_.CollectChapterChestProgress = id;
  const int chapterLevel = ToRewardChapter(id);
  int last = 0;
  // Takes the highest id, so the order of the list does not matter. Without a record last stays 0
  // and the chapter counts as finished.
  if (const ChapterLevelData* chapter = chapters_.GetData(chapterLevel))
    for (const ChapterChest& chest : chapter->chapterChests) last = std::max(last, chest.idChest);
  // If 105 is the last chest and chapter 1 the best, the progress stays 105. With chapter 2
  // unlocked it becomes 200, which leaves 201 as the next to claim.
  if (id < last || chapterLevel >= save_.BestChapterLevel) return false;
  save_.CollectChapterChestProgress = (chapterLevel + 1) * 100;
  return true;
}

}  // namespace swarmbreak
