/*
 * Checks the text form of the game's enums in three ways. ExpectMember takes one value through its
 * number, its name and back through the parser; the gap test covers numbers without a name and
 * text that must not parse; ExpectTable walks the member list that backs an enum and looks for
 * duplicates. Because numbers and names are both pinned here, renumbering or renaming one of the
 * listed members fails a test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/EdgeScreenType.h"
#include "common/EventID.h"
#include "common/GameModeEnums.h"
#include "common/ItemEnums.h"
#include "common/PopupEnums.h"
#include "common/SkillEnums.h"
#include "common/SoundEnums.h"

namespace swarmbreak {
namespace {

// Tests both directions for one member: value to number and name, then name back to the value. The
// ASSERT leaves only this helper, so after a failed parse the comparison is skipped but the
// calling test carries on with its next member.
template <class E>
void ExpectMember(E value, int number, std::string_view name) {
  // Failures below are reported at this helper's own lines, so the trace adds the member's name to
  // tell the calls apart.
  SCOPED_TRACE(std::string(name));
  EXPECT_EQ(static_cast<int>(value), number);
  EXPECT_EQ(ToString(value), name);
  E parsed{};
  ASSERT_TRUE(TryParse(name, parsed));
  EXPECT_EQ(parsed, value);
}

TEST(EnumText, MembersKeepTheirStoredNumbersAndExactNames) {
  ExpectMember(SkillName::YOYO, 17, "YOYO");
  ExpectMember(SkillName::EXP_BONUS, 51, "EXP_BONUS");
  ExpectMember(SkillName::DEFAULT_MEAT, 100, "DEFAULT_MEAT");
  ExpectMember(SkillName::KNIFE_S, 102, "KNIFE_S");
  ExpectMember(SkillName::CHAIN_LIGHTNING_S, 104, "CHAIN_LIGHTNING_S");
  ExpectMember(SkillName::L_KATANA_S, 132, "L_KATANA_S");
  ExpectMember(GroupSkill::ACTIVE, 2, "ACTIVE");
  ExpectMember(BuffType::GOLD, 15, "GOLD");
  ExpectMember(GradeSkill::LEARN_ONE_SKILL, 50, "LEARN_ONE_SKILL");
  ExpectMember(DropItem::GOLD, 5, "GOLD");
  ExpectMember(Currency::RANDOM_EQUIPMENT, 87, "RANDOM_EQUIPMENT");
  ExpectMember(Currency::CASH, 300, "CASH");
  ExpectMember(Rarity::Common, 0, "Common");
  ExpectMember(Rarity::Mythical, 10, "Mythical");
  ExpectMember(ItemType::BELT, 6, "BELT");
  ExpectMember(MergeType::SAME_TYPE_AND_RARITY, 3, "SAME_TYPE_AND_RARITY");
  ExpectMember(SlotMergeType::SUB_2, 3, "SUB_2");
  ExpectMember(ChallengeLevel::HELL, 3, "HELL");
  ExpectMember(PopupType::DailyReward, 16, "DailyReward");
  ExpectMember(PopupType::EndGamePlayScene, 53, "EndGamePlayScene");
  ExpectMember(PopupType::GACHA_UI_RV, 56, "GACHA_UI_RV");
  ExpectMember(ClosePopupAnim::ZOOM_OUT, 1, "ZOOM_OUT");
  ExpectMember(EdgeScreenType::BOTTOM, 4, "BOTTOM");
  ExpectMember(SOUND_TYPE::UI_FAIL, 5, "UI_FAIL");
  ExpectMember(SOUND_TYPE::ALERT, 100, "ALERT");
  ExpectMember(SOUND_TYPE::SKILL_SWORD_S, 118, "SKILL_SWORD_S");
  ExpectMember(MUSIC_BG::MUSIC_BG_2, 1, "MUSIC_BG_2");
  ExpectMember(EventID::TIME_TICK_SECONDS, 25, "TIME_TICK_SECONDS");
  ExpectMember(EventID::USER_ITEM_CHANGE, 105, "USER_ITEM_CHANGE");
  ExpectMember(EventID::UPDATE_CAMPAIGN_UI, 205, "UPDATE_CAMPAIGN_UI");
}

TEST(EnumText, NumbersInTheGapsHaveNoNameAndOnlyExactNamesParse) {
  // A cast can produce a number that no member holds, and ToString must answer with empty text for
  // it instead of a neighbour's name.
  EXPECT_EQ(ToString(static_cast<SkillName>(11)), "");
  EXPECT_EQ(ToString(static_cast<SkillName>(12)), "");
  EXPECT_EQ(ToString(static_cast<SkillName>(103)), "");
  EXPECT_EQ(ToString(static_cast<Currency>(7)), "");
  EXPECT_EQ(ToString(static_cast<EventID>(1)), "");
  EXPECT_EQ(ToString(static_cast<PopupType>(17)), "");

  // Starts from a real member that none of the inputs name, so a failed parse that still wrote to
  // its output would show up in the check after the four attempts.
  SkillName skill = SkillName::BALL;
  EXPECT_FALSE(TryParse("pistol", skill));
  EXPECT_FALSE(TryParse("PISTOL ", skill));
  EXPECT_FALSE(TryParse("", skill));
  EXPECT_FALSE(TryParse("1", skill));
  EXPECT_EQ(skill, SkillName::BALL);
  // Matching is case-sensitive: the member is spelled Common, so COMMON is refused and the old
  // value stays.
  Rarity rarity = Rarity::Rare;
  EXPECT_FALSE(TryParse("COMMON", rarity));
  EXPECT_EQ(rarity, Rarity::Rare);
}

TEST(EnumText, TheGachaChestAndCampaignFinishAreOneEvent) {
  EXPECT_EQ(EventID::CHARACTER_TAKE_GACHA_RV, EventID::CAMPAIGN_FINISH);
  EventID id = EventID::NONE;
  ASSERT_TRUE(TryParse("CAMPAIGN_FINISH", id));
  EXPECT_EQ(static_cast<int>(id), 19);
  ASSERT_TRUE(TryParse("CHARACTER_TAKE_GACHA_RV", id));
  EXPECT_EQ(static_cast<int>(id), 19);
  // Two names share number 19, so both parse to it, but the way back can give just one of them.
  EXPECT_EQ(ToString(EventID::CAMPAIGN_FINISH), "CHARACTER_TAKE_GACHA_RV");
}

// Names are unique in every table, and so are numbers except the shared event 19.
template <class E>
void ExpectTable(size_t members, int sharedNumbers = 0) {
  // Goes over the raw table and not over the enum, so an entry written twice is seen even when
  // lookups by name or number would still work.
  const auto& list = EnumMembers<E>::list;
  EXPECT_EQ(std::size(list), members);
  std::set<std::string_view> names;
  std::set<int> numbers;
  for (const auto& m : list) {
    // insert().second is false when the name is already in the set, which makes a repeated name
    // fail with that name in the message.
    EXPECT_TRUE(names.insert(m.name).second) << m.name;
    numbers.insert(static_cast<int>(m.value));
  }
  // The set drops repeated numbers, and sharedNumbers adds back the repeats that are meant. For
  // EventID, 41 entries leave 40 distinct numbers, and 40 + 1 is 41.
  EXPECT_EQ(numbers.size() + sharedNumbers, members);
}

TEST(EnumText, TablesHoldEveryMemberOnce) {
  ExpectTable<SkillName>(60);
  ExpectTable<BuffType>(16);
  ExpectTable<GradeSkill>(9);
  ExpectTable<Currency>(20);
  ExpectTable<Rarity>(11);
  ExpectTable<PopupType>(24);
  ExpectTable<SOUND_TYPE>(25);
  ExpectTable<EventID>(41, 1);
}

}  // namespace
}  // namespace swarmbreak
