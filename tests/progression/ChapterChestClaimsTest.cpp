/*
 * Checks when chapter chests may be claimed, what a claim pays and how the saved progress moves on
 * to the next chapter. The fixture writes two chapters as JSON, loads them and opens a profile;
 * tests then set progress and survival times on that profile and build the claims over it.
 * Progress is one number on the same scale as the chest ids, chapter × 100 plus position, so 102
 * means that the second chest of chapter 1 was the last one claimed.
 */
#include <gtest/gtest.h>

#include "progression/ChapterChestClaims.h"
#include "progression/ChapterLevelStaticData.h"
#include "progression/PrefsKey.h"
#include "tests/progression/PlayerSaveDataFixture.h"

namespace swarmbreak::testing {
namespace {

// Chapter 1 with three chests (2, 5 and 10 minutes), chapter 2 with one.
class ChapterChestClaimsTest : public ProfileTest {
 protected:
  ChapterChestClaimsTest() {
    // Ids must follow chapter × 100 + position in the list, counted from 1, because Chest() finds
    // a chest by that arithmetic.
    WriteChapter(1, R"([{"idChest": 101, "timeSurvive": 120, "currencyReward": {"currency": "GEM", "number": 30}},
                        {"idChest": 102, "timeSurvive": 300, "currencyReward": {"currency": "GOLD", "number": 500}},
                        {"idChest": 103, "timeSurvive": 600, "currencyReward": {"currency": "GEM", "number": 50}}])");
    WriteChapter(2, R"([{"idChest": 201, "timeSurvive": 60, "currencyReward": {"currency": "GEM", "number": 10}}])");
    // The chapter files must be on disk before this point, as the table is filled from them here.
    RecordSource source(content.Path());
    chapters.Load(source);
    save = Load();
  }

  void WriteChapter(int level, const std::string& chests) {
    const auto folder = content.Path() / "NewGameData" / "Chapters";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / (std::to_string(level) + ".json"))
        << R"({"kind": "ChapterLevelData", "level": )" << level << R"(, "timePlay": 600, "waves": [], "chapterChests": )" << chests
        << "}";
  }

  const ChapterChest& Chest(int id) const {
    // For 102 the chapter is 102 / 100 = 1 and the index 102 % 100 - 1 = 1, the second chest. Pass
    // only ids written in the constructor.
    return chapters.GetData(id / 100)->chapterChests[static_cast<size_t>(id % 100 - 1)];
  }
  ChapterChestClaims Claims() { return ChapterChestClaims(*save, chapters); }

  ChapterLevelStaticData chapters;
  std::unique_ptr<PlayerSaveData> save;
};

TEST_F(ChapterChestClaimsTest, ChestsAreClaimedInOrderAndOnlyOnceTheirTimeIsReached) {
  // 310 seconds is past the chests at 120 and 300 but short of the one at 600.
  save->SetBestTimeSurvive(1, 310);
  ChapterChestClaims claims = Claims();
  EXPECT_EQ(claims.GetChapterDataByProgressCollectReward()->level, 1);
  EXPECT_TRUE(claims.HasClaimable());
  // Claiming 102 first would mark 101 claimed without paying it.
  EXPECT_EQ(claims.ClaimChest(Chest(102)), ChapterChestClaims::Claim::Refused);
  EXPECT_EQ(save->CollectChapterChestProgress, 0);

  // The balance is read first, so the checks hold whatever gems a new profile starts with.
  const int64_t gems = save->GetNumber(Currency::GEM);
  EXPECT_EQ(claims.ClaimChest(Chest(101)), ChapterChestClaims::Claim::Claimed);
  EXPECT_EQ(save->GetNumber(Currency::GEM), gems + 30);
  // A repeated claim is refused and leaves the gems as they were.
  EXPECT_EQ(claims.ClaimChest(Chest(101)), ChapterChestClaims::Claim::Refused);
  EXPECT_EQ(save->GetNumber(Currency::GEM), gems + 30);

  EXPECT_TRUE(claims.IsClaimable(Chest(102)));
  EXPECT_EQ(claims.ClaimChest(Chest(102)), ChapterChestClaims::Claim::Claimed);
  EXPECT_FALSE(claims.IsTimeReached(Chest(103)));
  EXPECT_EQ(claims.ClaimChest(Chest(103)), ChapterChestClaims::Claim::Refused);
  EXPECT_FALSE(claims.HasClaimable());

  // Each claim reached the store whole.
  auto reloaded = Load();
  EXPECT_EQ(reloaded->CollectChapterChestProgress, 102);
  EXPECT_EQ(reloaded->GetNumber(Currency::GEM), gems + 30);
}

TEST_F(ChapterChestClaimsTest, TheLastChestMovesOnOnlyWhenTheNextChapterIsUnlocked) {
  for (int best : {1, 2}) {
    // Both passes share one profile, so the progress is put back to 102 each time; the first pass
    // leaves it at 103.
    save->CollectChapterChestProgress = 102;
    save->BestChapterLevel = best;
    save->SetBestTimeSurvive(1, 600);
    ChapterChestClaims claims = Claims();
    EXPECT_EQ(claims.ClaimChest(Chest(103)),
              best == 2 ? ChapterChestClaims::Claim::MovedOn : ChapterChestClaims::Claim::Claimed);
    // With chapter 2 unlocked the progress jumps to 200, meaning chapter 2 with nothing claimed;
    // otherwise it waits at 103.
    EXPECT_EQ(save->CollectChapterChestProgress, best == 2 ? 200 : 103);
    EXPECT_EQ(claims.GetChapterDataByProgressCollectReward()->level, best);
  }
}

TEST_F(ChapterChestClaimsTest, AChapterUnlockedAfterTheLastClaimStillOffersItsChests) {
  // 103 is the state left by claiming the last chest while chapter 2 was still locked. The lookup
  // has to step on to chapter 2 itself, since no MovedOn claim did it.
  save->CollectChapterChestProgress = 103;
  save->BestChapterLevel = 2;
  save->SetBestTimeSurvive(2, 61);
  ChapterChestClaims claims = Claims();
  EXPECT_EQ(claims.GetChapterDataByProgressCollectReward()->level, 2);
  EXPECT_TRUE(claims.HasClaimable());
  EXPECT_EQ(claims.ClaimChest(Chest(201)), ChapterChestClaims::Claim::Claimed);
}

TEST_F(ChapterChestClaimsTest, AProgressPastTheUnlockedChaptersIsBroughtBackOnLoad) {
  store.SetInt(PrefsKey::PLAYER_COLLECT_CHAPTER_CHEST, 9999);
  save = Load();
  EXPECT_EQ(save->BestChapterLevel, 1);
  // With only chapter 1 unlocked, 9999 is cut to 199, the top of that chapter's number range. This
  // lies past 103, so even 900 seconds survived leaves nothing to claim.
  EXPECT_EQ(save->CollectChapterChestProgress, 199);
  save->SetBestTimeSurvive(1, 900);
  EXPECT_FALSE(Claims().HasClaimable());
}

}  // namespace
}  // namespace swarmbreak::testing
