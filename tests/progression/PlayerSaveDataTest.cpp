/*
 * Pins down how a player profile starts, gains, spends and regenerates, mostly by calling
 * AddCurrency and then checking the profile's fields and the events posted. The ProfileTest
 * fixture supplies the store, the configuration, the clock and Load(), so text that a test wants
 * read from the store has to be put there before Load(). ProfileEvents listens from its
 * construction on: the first-start test creates it before Load() to catch the start-up events, the
 * other tests after it to leave those out. Some tests write the profile's fields directly to reach
 * a state without AddCurrency's rules.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

#include "engine/core/Log.h"
#include "progression/GameDynamicData.h"
#include "progression/PrefsKey.h"
#include "tests/progression/PlayerSaveDataFixture.h"

namespace swarmbreak {
namespace {

using testing::ProfileEvents;
using testing::ProfileTest;

// Adds nothing to ProfileTest; TEST_F takes the suite's name from the fixture class, so the suite
// needs a class of its own.
class PlayerSaveDataTest : public ProfileTest {};

TEST_F(PlayerSaveDataTest, AFirstStartGivesTheNewPlayerProfileAndWritesNothing) {
  // Created before Load() so that events posted while the profile is being built are counted too.
  ProfileEvents events;
  auto profile = Load();

  EXPECT_EQ(profile->AccountLevel, 1);
  EXPECT_EQ(profile->AccountExp, 0);
  EXPECT_EQ(profile->BestChapterLevel, 1);
  EXPECT_EQ(profile->QuickPatrolCount, 3);
  EXPECT_EQ(profile->CollectChapterChestProgress, 0);
  EXPECT_TRUE(profile->ListEquipped.empty());
  EXPECT_TRUE(profile->ListAcquired.empty());
  EXPECT_EQ(profile->LastTimePatrolCollect, -1);
  // -1 means that the timer is off; the stamina tests below expect the same value once the cap is
  // reached.
  EXPECT_EQ(profile->TimeFinishMineStamina, -1);
  EXPECT_EQ(profile->ChapterSurviveTime, (std::vector<int>{0, 0, 0}));
  const std::map<Currency, int64_t> purse{{Currency::GOLD, 1000000}, {Currency::GEM, 10000}, {Currency::STAMINA, 30}};
  // Comparing the whole map also shows that no further currency got an entry. Asking with
  // GetNumber could not show that, since it adds entries itself.
  EXPECT_EQ(profile->DictCurrency, purse);
  // The purse is filled through the ordinary path, in order; full stamina
  // leaves the stamina timer off.
  EXPECT_TRUE(events.Posted(EventID::USER_ITEM_CHANGE, Currency::GOLD));
  EXPECT_TRUE(events.Posted(EventID::USER_ITEM_CHANGE, Currency::STAMINA));
  EXPECT_EQ(events.Count(EventID::USER_FINISH_MINE_STAMINA), 1);

  // Starting on an empty store must leave these keys absent: the defaults live in memory until
  // something saves them.
  for (std::string_view key : {PrefsKey::PLAYER_ACCOUNT_LEVEL, PrefsKey::PLAYER_CURRENCY, PrefsKey::PLAYER_SLOTS})
    EXPECT_FALSE(store.HasKey(key)) << key;
}

TEST_F(PlayerSaveDataTest, ATakingThatWouldGoBelowZeroIsDroppedButStillAnnounced) {
  auto profile = Load();
  profile->DictCurrency[Currency::GEM] = 30;
  // Created after Load(), so the GEM event below can come from the refused taking alone and not
  // from filling the purse.
  ProfileEvents events;

  // 30 - 50 would be -20, so the whole taking is refused; it is not cut down to the 30 that are
  // there.
  profile->AddCurrency(Currency::GEM, -50);
  EXPECT_EQ(profile->GetNumber(Currency::GEM), 30);
  EXPECT_TRUE(events.Posted(EventID::USER_ITEM_CHANGE, Currency::GEM));

  // Landing on exactly 0 is allowed; the refusal begins below it.
  profile->AddCurrency(Currency::GEM, -30);
  EXPECT_EQ(profile->GetNumber(Currency::GEM), 0);

  // A currency never held counts as none: taking from it leaves 0, not a debt.
  profile->AddCurrency(Currency::TOKEN_CHALLENGE, -5);
  EXPECT_EQ(profile->GetNumber(Currency::TOKEN_CHALLENGE), 0);
  profile->AddCurrency(Currency::TOKEN_CHALLENGE, 7);
  EXPECT_EQ(profile->GetNumber(Currency::TOKEN_CHALLENGE), 7);
}

// GetNumber is not a pure read: a missing currency gets an entry of 0, and SavePlayerData then
// writes it under the currency's name. Code that must tell absent from zero has to ask
// DictCurrency.contains instead.
TEST_F(PlayerSaveDataTest, AskingForACurrencyNeverHeldAddsItWithZeroToTheNextSave) {
  auto profile = Load();
  EXPECT_EQ(profile->GetNumber(Currency::TICKET_GACHA_BASIC), 0);
  profile->SavePlayerData();
  const auto purse = nlohmann::json::parse(store.GetText(PrefsKey::PLAYER_CURRENCY));
  ASSERT_TRUE(purse.contains("TICKET_GACHA_BASIC"));
  EXPECT_EQ(purse["TICKET_GACHA_BASIC"], 0);
}

// A level costs 2 * level + 8, and one gain buys at most one level with the rest carried over.
// From level 1 with nothing, a gain of 40 pays 10 and leaves 30 at level 2, although 30 would
// cover the 12 that level 2 asks for.
TEST_F(PlayerSaveDataTest, AccountExperienceRaisesOneLevelPerGain) {
  struct Case {
    int level, exp, gain, wantLevel, wantExp;
  };
  // In order: a carry-over (8 + 5 - 10 = 3), a surplus worth more than one level, one point short
  // of the cost, an exact hit, and an exact hit at level 10, where 27 + 1 meets the cost of 28.
  for (const Case& c : {Case{1, 8, 5, 2, 3}, Case{1, 0, 40, 2, 30}, Case{1, 0, 9, 1, 9}, Case{1, 0, 10, 2, 0},
                        Case{10, 27, 1, 11, 0}}) {
    auto profile = Load();
    profile->AccountLevel = c.level;
    profile->AccountExp = c.exp;
    ProfileEvents events;
    profile->AddCurrency(Currency::ACC_EXP, c.gain);
    EXPECT_EQ(profile->AccountLevel, c.wantLevel) << c.level << "/" << c.exp << " +" << c.gain;
    EXPECT_EQ(profile->AccountExp, c.wantExp) << c.level << "/" << c.exp << " +" << c.gain;
    // One event per gain, whether or not the level rose.
    EXPECT_EQ(events.Count(EventID::USER_COLLECT_ACCOUNT_EXP), 1);
  }
  auto profile = Load();
  for (int level : {1, 2, 10, 57, 1000}) EXPECT_EQ(profile->GetExpAccountLevelup(level), 2 * level + 8) << level;
}

TEST_F(PlayerSaveDataTest, StaminaComesDueOverRealTime) {
  struct Case {
    int64_t held, wantHeld, wantDueShift;  // shift of the due time in seconds; 0 = timer stops
  };
  // The timer came due 25 minutes ago with a 10-minute period: 3 points are due.
  constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
  // Points fell due 25, 15 and 5 minutes ago, so 20 becomes 23 and the due time moves on by 3 *
  // 600 = 1800 seconds. 29 and 27 reach the cap of 30, which stops the timer. 35 and the largest
  // amount are above the cap already: they are neither cut back nor raised.
  for (const Case& c : {Case{29, 30, 0}, Case{20, 23, 1800}, Case{27, 30, 0}, Case{35, 35, 0}, Case{kMost, kMost, 0}}) {
    auto profile = Load();
    profile->DictCurrency[Currency::STAMINA] = c.held;
    const int64_t due = kNow - 25 * 60;
    profile->TimeFinishMineStamina = due;
    profile->CalculateMineStamina();
    EXPECT_EQ(profile->GetNumber(Currency::STAMINA), c.wantHeld) << c.held;
    EXPECT_EQ(profile->TimeFinishMineStamina, c.wantDueShift ? due + c.wantDueShift : -1) << c.held;
  }
}

// Rewards on top of a huge amount stop at the largest one instead of wrapping
// round to a debt (which would then be dropped as below zero, or worse).
TEST_F(PlayerSaveDataTest, AdditionsSaturateInsteadOfOverflowing) {
  constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
  auto profile = Load();
  profile->DictCurrency[Currency::GOLD] = kMost - 10;
  profile->AddCurrency(Currency::GOLD, 100);
  EXPECT_EQ(profile->GetNumber(Currency::GOLD), kMost);
  // The largest amount can be negated without overflow, because the type's range reaches one
  // further below zero than above it.
  profile->AddCurrency(Currency::GOLD, -kMost);
  EXPECT_EQ(profile->GetNumber(Currency::GOLD), 0);

  // Experience beyond what an int holds counts as the most it holds, not as what is left of its bits.
  profile->AddCurrency(Currency::ACC_EXP, int64_t{1} << 32);
  // The gain is clamped to 2147483647 and then pays the 10 for level 1. Keeping just the low 32
  // bits of 2^32 would leave 0 and no new level.
  EXPECT_EQ(profile->AccountLevel, 2);
  EXPECT_EQ(profile->AccountExp, std::numeric_limits<int>::max() - 10);
  profile->CollectAccountExp(std::numeric_limits<int>::max());
  // The sum is capped at the largest int before the 12 for level 2 is taken off, hence the 12
  // below. The huge remainder still buys no second level.
  EXPECT_EQ(profile->AccountLevel, 3);
  EXPECT_EQ(profile->AccountExp, std::numeric_limits<int>::max() - 12);
}

// The due second itself counts: at 9:59 stamina is still 25, at 10:00 it is 26. The next due time
// is reckoned from the old one, not from the moment of the check, so a late check loses no time.
TEST_F(PlayerSaveDataTest, NoPointIsGivenBeforeTheDueTime) {
  auto profile = Load();
  // Load() leaves stamina at the cap with the timer off, so something must be spent before there
  // is a due time to read.
  profile->AddCurrency(Currency::STAMINA, -5);
  const int64_t due = profile->TimeFinishMineStamina;
  clock.Advance(std::chrono::seconds(9 * 60 + 59));
  profile->CalculateMineStamina();
  EXPECT_EQ(profile->GetNumber(Currency::STAMINA), 25);
  clock.Advance(std::chrono::seconds(1));
  profile->CalculateMineStamina();
  EXPECT_EQ(profile->GetNumber(Currency::STAMINA), 26);
  EXPECT_EQ(profile->TimeFinishMineStamina, due + 600);
}

TEST_F(PlayerSaveDataTest, SpendingStaminaStartsTheTimerOnceAndFillingStopsIt) {
  auto profile = Load();
  ProfileEvents events;
  profile->AddCurrency(Currency::STAMINA, -5);
  EXPECT_EQ(profile->TimeFinishMineStamina, kNow + 600);
  EXPECT_TRUE(profile->IsMineStamina());
  EXPECT_EQ(events.Count(EventID::USER_START_MINE_STAMINA), 1);

  clock.Advance(std::chrono::minutes(3));
  // Spending again while the timer runs must not push the due time back, or steady spending would
  // keep the first point from ever arriving.
  profile->AddCurrency(Currency::STAMINA, -5);
  EXPECT_EQ(profile->TimeFinishMineStamina, kNow + 600);

  // 20 + 10 reaches the cap of 30 and stops the timer.
  profile->AddCurrency(Currency::STAMINA, 10);
  EXPECT_FALSE(profile->IsMineStamina());
  EXPECT_EQ(events.Count(EventID::USER_FINISH_MINE_STAMINA), 1);
}

// BestChapterLevel names the newest open chapter, not the last one finished. It can therefore
// point past the end, and code that looks up a chapter by it must cope with finding none.
TEST_F(PlayerSaveDataTest, FinishingTheBestChapterUnlocksTheNextWithoutUpperBound) {
  auto profile = Load();
  ProfileEvents events;
  engine::LogCapture log;

  profile->FinishChapter(1);
  EXPECT_EQ(profile->BestChapterLevel, 2);
  EXPECT_EQ(events.Count(EventID::USER_UNLOCK_NEW_CHAPTER), 1);
  EXPECT_TRUE(log.Contains("Unlock new Chapter Level"));

  profile->FinishChapter(1);  // replaying an earlier chapter unlocks nothing
  EXPECT_EQ(profile->BestChapterLevel, 2);
  EXPECT_EQ(events.Count(EventID::USER_UNLOCK_NEW_CHAPTER), 1);

  profile->FinishChapter(2);
  profile->FinishChapter(3);
  EXPECT_EQ(profile->BestChapterLevel, 4);  // one past the last chapter of three
}

TEST_F(PlayerSaveDataTest, SurvivalTimesOutsideTheStoredArrayReadZeroAndAreNotStored) {
  store.SetText(PrefsKey::PLAYER_SURVIVE_CHAPTER_TIME, "[300,0,45]");
  config->MaxChapter = 5;
  auto profile = Load();
  // The stored array keeps its length of three although the configuration now has five chapters,
  // so chapters 4 and 5 have no place in it.
  EXPECT_EQ(profile->ChapterSurviveTime.size(), 3u);
  EXPECT_EQ(profile->GetBestTimeSurviveByChapter(1), 300);
  profile->SetBestTimeSurvive(4, 100);
  // Chapters count from 1 and chapter n sits at index n - 1, so chapter 0 would reach index -1 and
  // has to be turned away.
  profile->SetBestTimeSurvive(0, 100);
  EXPECT_EQ(profile->GetBestTimeSurviveByChapter(4), 0);
  EXPECT_EQ(profile->GetBestTimeSurviveByChapter(5), 0);
  EXPECT_EQ(profile->GetBestTimeSurviveByChapter(0), 0);
  EXPECT_EQ(profile->ChapterSurviveTime, (std::vector<int>{300, 0, 45}));

  // Rebuilding sizes the array by MaxChapter and drops the times held so far.
  profile->CreateArraySurviveTime();
  EXPECT_EQ(profile->ChapterSurviveTime, (std::vector<int>(5, 0)));
}

TEST_F(PlayerSaveDataTest, RandomDesignGrantsThatManyPiecesAndListsTheDraws) {
  auto profile = Load();
  ProfileEvents events;
  // RANDOM_DESIGN is not held as a currency: its amount is the number of single pieces to draw.
  profile->AddCurrency(Currency::RANDOM_DESIGN, 40);

  ASSERT_EQ(GameDynamicData::rdDesignItems.size(), 40u);
  std::map<Currency, int64_t> drawn;
  for (const auto& draw : GameDynamicData::rdDesignItems) {
    EXPECT_EQ(draw.number, 1);
    ++drawn[draw.currency];
  }
  // Six kinds, all of them design materials, each held as often as drawn.
  EXPECT_EQ(drawn.size(), 6u);
  for (const auto& [design, count] : drawn) {
    EXPECT_GE(static_cast<int>(design), static_cast<int>(Currency::DESIGN_WEAPON));
    EXPECT_LE(static_cast<int>(design), static_cast<int>(Currency::DESIGN_BELT));
    EXPECT_EQ(profile->GetNumber(design), count);
  }
  // One event for each piece drawn and none for RANDOM_DESIGN itself.
  EXPECT_EQ(events.Count(EventID::USER_ITEM_CHANGE), 40);
  // Asked with contains, because GetNumber would answer 0 either way and add the entry.
  EXPECT_FALSE(profile->DictCurrency.contains(Currency::RANDOM_DESIGN));
}

TEST_F(PlayerSaveDataTest, RandomEquipmentAddsCommonLevelOneItemsThatAreNeverSuper) {
  auto profile = Load();
  profile->AddCurrency(Currency::RANDOM_EQUIPMENT, 12);

  ASSERT_EQ(profile->ListAcquired.size(), 12u);
  EXPECT_EQ(GameDynamicData::cachedUserEquipmentCollected, profile->ListAcquired);  // the very items in the bag
  std::set<std::string> ids;
  for (const auto& item : profile->ListAcquired) {
    EXPECT_EQ(item->itemId, "sword-id");
    EXPECT_EQ(item->rarity, Rarity::Common);
    EXPECT_EQ(item->enchantLevel, 1);
    EXPECT_EQ(item->count, 1);
    ids.insert(item->id);
  }
  // Twelve different ids show that twelve separate items were made, not one item repeated.
  EXPECT_EQ(ids.size(), 12u);
  EXPECT_FALSE(profile->DictCurrency.contains(Currency::RANDOM_EQUIPMENT));

  profile->AddCurrency(Currency::RANDOM_EQUIPMENT, 1);
  EXPECT_EQ(GameDynamicData::cachedUserEquipmentCollected.size(), 1u);  // replaced, not appended
}

TEST_F(PlayerSaveDataTest, AnUnknownEquipmentIdIsRefused) {
  auto profile = Load();
  engine::LogCapture log;
  // A refusal is a null result plus a log line, so callers have to check the pointer before using
  // it.
  EXPECT_EQ(profile->AddEquipmentToBag("no-such-id", Rarity::Rare, 1), nullptr);
  EXPECT_TRUE(log.Contains("Not available Equipment id :no-such-id"));
  EXPECT_TRUE(profile->ListAcquired.empty());
}

TEST_F(PlayerSaveDataTest, TheListOfAllEquipmentIsTheWornItemsThenTheBag) {
  auto profile = Load();
  auto bag = profile->AddEquipmentToBag("sword-id", Rarity::Rare, 2);
  auto worn = std::make_shared<UserEquipment>("crown-id", Rarity::Elite, 1);
  profile->ListEquipped.push_back(worn);
  // The worn item comes first although the other was acquired earlier. The elements are shared
  // pointers, so equality means the very same objects and not copies.
  EXPECT_EQ(profile->ListEquipments(), (PlayerSaveData::EquipmentList{worn, bag}));
  profile->ListAcquired.clear();
  EXPECT_EQ(profile->ListEquipments(), (PlayerSaveData::EquipmentList{worn}));
}

}  // namespace
}  // namespace swarmbreak
