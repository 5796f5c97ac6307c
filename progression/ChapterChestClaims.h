#pragma once
#include <optional>
#include <vector>

#include "progression/ChapterChest.h"

namespace swarmbreak {

class ChapterLevelStaticData;
class PlayerSaveData;
struct ChapterLevelData;

// The chapters' survival chests as the profile has claimed them. Chests are
// claimed one chapter at a time and in their chapter's order; the progress is
// the id of the last chest claimed, or a chapter's base (chapter × 100) once
// the chests before it are all claimed.
class ChapterChestClaims {
 public:
  enum class Claim { Refused, Claimed, MovedOn };

  ChapterChestClaims(PlayerSaveData& save, const ChapterLevelStaticData& chapters);
  // The claims of the running game's profile; none before the game data exists.
  static std::optional<ChapterChestClaims> OfGame();

  // The chapter a progress or chest id belongs to; 1 before any claim.
  static int ToRewardChapter(int progress);

  // The chapter whose chests the panel shows: the progress's chapter, never
  // past the best unlocked one. A chapter whose chests are all claimed gives
  // way to the next unlocked chapter, so chests of chapters unlocked after
  // the last claim are still offered. Null when the chapter has no record.
  const ChapterLevelData* GetChapterDataByProgressCollectReward() const;

  bool IsClaimed(const ChapterChest& chest) const;
  bool IsTimeReached(const ChapterChest& chest) const;
  // The first unclaimed chest of its chapter, with its survival time reached.
  bool IsClaimable(const ChapterChest& chest) const;
  // Some chest of the shown chapter can be claimed (the campaign's badge).
  bool HasClaimable() const;

  // Pays a claimable chest, records it and saves the profile in one commit.
  // MovedOn when it was its chapter's last and the next chapter is unlocked.
  Claim ClaimChest(const ChapterChest& chest);
  // Records a claim; moves on to the next chapter's base when the chest
  // chapter is finished and the next one is unlocked (then true).
  bool SetRewardProgress(int id);

 private:
  bool IsFinished(const ChapterLevelData& chapter) const;

  PlayerSaveData& save_;
  const ChapterLevelStaticData& chapters_;
};

}  // namespace swarmbreak
