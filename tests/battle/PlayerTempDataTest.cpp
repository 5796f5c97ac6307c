/*
 * Checks how the skills learned in a run decide what may be learned next: slots, levels,
 * evolutions, the skills the hero can hold and the random offer. The fixture writes one JSON
 * record per skill into a temporary folder and loads the catalogue from there before a test body
 * starts. Tests then change the run through Learn and read it back through Offered, which asks
 * about one skill, or Candidates, which gathers the whole list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/StringConst.h"
#include "progression/PlayerTempData.h"
#include "progression/RecordSource.h"
#include "progression/SkillsStaticData.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

// A small catalogue: seven weapons, the kunai's evolution (kunai at 5 and the
// damage bonus at 1; it replaces the kunai), two bonuses and the meat.
class PlayerTempDataTest : public engine::testing::TestWorld {
 protected:
  PlayerTempDataTest() {
    for (SkillName weapon : kWeapons) Write(weapon, "ACTIVE");
    Write(SkillName::PISTOL_S, "ACTIVE",
          {{"evolved", true},
           {"originSkills", {"PISTOL"}},
           {"requireLearns", {{{"requireSkill", "PISTOL"}, {"requirelevel", 5}},
                              {{"requireSkill", "DAMAGE_BONUS"}, {"requirelevel", 1}}}}});
    Write(SkillName::DAMAGE_BONUS, "PASSIVE");
    Write(SkillName::EXP_BONUS, "PASSIVE");
    Write(SkillName::DEFAULT_MEAT, "NONE");
    RecordSource source(content.Path());
    // Loading comes after the last Write, because the catalogue has to find each record already on
    // disk.
    catalogue.Load(source);
  }

  void Write(SkillName type, const char* group, nlohmann::json extra = nlohmann::json::object()) {
    nlohmann::json record = {{"kind", "SkillData"}, {"type", ToString(type)}, {"group", group}};
    // Keys in `extra` are laid over the basic record, which is how the evolution gets its origin
    // and its requirements.
    record.update(extra);
    const auto folder = content.Path() / StringConst::PATH_SKILL_DATA;
    std::filesystem::create_directories(folder);
    // The counter gives each record a file of its own, 101.json first and then 102.json. The
    // stream is a temporary, so it is flushed and closed at the end of this statement, before the
    // catalogue reads the folder.
    std::ofstream(folder / (std::to_string(100 + ++written) + ".json")) << record.dump();
  }

  void Learn(SkillName type, int times = 1) {
    for (int i = 0; i < times; ++i) run.LearnSkill(type);
  }
  // A skill without a record counts as not offered, so a false result alone does not prove that
  // the record exists.
  bool Offered(SkillName type) const {
    const SkillData* record = catalogue.GetSkill(type);
    return record && run.CheckConditionLearn(*record);
  }
  // A set makes the comparisons independent of the order in which the run lists its candidates.
  std::set<SkillName> Candidates() const {
    std::set<SkillName> names;
    for (const SkillData* record : run.GetSkillsCanLearn()) names.insert(record->type);
    return names;
  }

  // The order matters: the slot tests learn the first six, which leaves the last one as the weapon
  // that finds no room.
  static constexpr SkillName kWeapons[] = {SkillName::PISTOL, SkillName::KNIFE,     SkillName::BALL,   SkillName::DRILL,
                                           SkillName::YOYO,   SkillName::BOOMERANG, SkillName::SHOTGUN};
  engine::test::TempFolder content;
  int written = 0;
  SkillsStaticData catalogue;
  // Declared after the catalogue because members are built in this order and the run takes the
  // catalogue. The records arrive later, in the constructor body.
  PlayerTempData run{catalogue};
};

TEST_F(PlayerTempDataTest, BaseStatsComeFromTheTuningAndTheCriticalRateTotalStopsAtAHundred) {
  EXPECT_EQ(run.PlayerTotalStat(), (PlayerStat{100, 3, 0, 0, 1.5f, 2.0f}));
  run.baseStat.critRate = 60;
  // The critical rate would come to 60 + 50 = 110 and is cut to 100. The other figures are plain
  // sums, such as 100 + 20 and 1.5 + 0.25.
  run.equipStat = {20, 5, 4, 50, 0.25f, 0.5f};
  EXPECT_EQ(run.PlayerTotalStat(), (PlayerStat{120, 8, 4, 100, 1.75f, 2.5f}));
}

TEST_F(PlayerTempDataTest, SixWeaponsFillTheAttackSlotsYetCanStillRiseAndEvolve) {
  for (int i = 0; i < 6; ++i) Learn(kWeapons[i]);
  EXPECT_EQ(run.ListAttackSkill().size(), 6u);
  EXPECT_FALSE(Offered(SkillName::SHOTGUN));
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(Offered(kWeapons[i])) << ToString(kWeapons[i]);
  EXPECT_FALSE(Offered(SkillName::PISTOL_S));  // the kunai is not at 5 yet

  // One learn from the loop and four more make level 5, which is both the weapon's top and the
  // level its evolution asks for.
  Learn(SkillName::PISTOL, 4);
  EXPECT_FALSE(Offered(SkillName::PISTOL));  // fully levelled
  EXPECT_FALSE(Offered(SkillName::PISTOL_S));  // the damage bonus is still missing
  Learn(SkillName::DAMAGE_BONUS);
  // All six slots are taken, yet the evolution is allowed because it replaces a weapon already
  // held.
  EXPECT_TRUE(Offered(SkillName::PISTOL_S));
}

TEST_F(PlayerTempDataTest, AnEvolutionTakesTheSlotOfTheWeaponItReplaces) {
  for (int i = 0; i < 6; ++i) Learn(kWeapons[i]);
  Learn(SkillName::PISTOL, 4);
  Learn(SkillName::DAMAGE_BONUS);
  Learn(SkillName::PISTOL_S);

  // The replaced weapon stays among the learned skills; it is the attack list below that drops it.
  EXPECT_EQ(run.LearnedSkill().size(), 8u);  // seven weapons and the bonus
  // The evolution joins at the end of the list and does not take the position of the weapon it
  // replaced.
  EXPECT_EQ(run.ListAttackSkill(), (std::vector<SkillName>{SkillName::KNIFE, SkillName::BALL, SkillName::DRILL,
                                                            SkillName::YOYO, SkillName::BOOMERANG, SkillName::PISTOL_S}));
  EXPECT_EQ(run.listDeleteSkill, std::vector<SkillName>{SkillName::PISTOL});
  EXPECT_EQ(run.ListSupportSkill(), std::vector<SkillName>{SkillName::DAMAGE_BONUS});
  EXPECT_FALSE(Offered(SkillName::PISTOL));
  EXPECT_FALSE(Offered(SkillName::SHOTGUN));  // six slots are still in use
  EXPECT_TRUE(Offered(SkillName::PISTOL_S));
}

TEST_F(PlayerTempDataTest, WhenEverythingHeldIsAtItsTopAndTheSlotsAreFullTheOfferIsTheMeatAlone) {
  // The limit applies to weapons and bonuses separately. With one of each held, the other weapons
  // and the other bonus are shut out, and the evolution is the one candidate left.
  run.maxSlotSkill = 1;
  Learn(SkillName::PISTOL, 5);
  Learn(SkillName::DAMAGE_BONUS, 5);
  EXPECT_EQ(Candidates(), std::set<SkillName>{SkillName::PISTOL_S});
  Learn(SkillName::PISTOL_S, 5);

  EXPECT_TRUE(Candidates().empty());
  const auto offer = run.GetRandom3SkillToLearn();
  ASSERT_EQ(offer.size(), 1u);
  EXPECT_EQ(offer[0]->type, SkillName::DEFAULT_MEAT);
  EXPECT_TRUE(run.GetSkillLearnedCanUpLevel().empty());
}

TEST_F(PlayerTempDataTest, OnlySkillsTheHeroCanHoldAreOffered) {
  run.RefreshSkillAvailable({SkillName::PISTOL, SkillName::DAMAGE_BONUS});
  EXPECT_EQ(Candidates(), (std::set<SkillName>{SkillName::PISTOL, SkillName::DAMAGE_BONUS}));
  // An empty list means that the hero can hold nothing; it does not lift the restriction.
  run.RefreshSkillAvailable({});
  ASSERT_EQ(run.GetRandom3SkillToLearn().size(), 1u);
  EXPECT_EQ(run.GetRandom3SkillToLearn()[0]->type, SkillName::DEFAULT_MEAT);
}

TEST_F(PlayerTempDataTest, TheMeatIsNeverACandidateAndJoinsNoSlot) {
  EXPECT_FALSE(Offered(SkillName::DEFAULT_MEAT));
  Learn(SkillName::DEFAULT_MEAT);
  EXPECT_EQ(run.GetLevelSkill(SkillName::DEFAULT_MEAT), 1);
  EXPECT_TRUE(run.ListAttackSkill().empty());
  EXPECT_TRUE(run.ListSupportSkill().empty());
}

TEST_F(PlayerTempDataTest, TheOfferHoldsThreeDifferentCandidatesEachAsLikely) {
  const std::set<SkillName> candidates = Candidates();
  ASSERT_EQ(candidates.size(), 9u);  // seven weapons and two bonuses
  std::map<SkillName, int> shown;
  const int rolls = 3000;
  for (int i = 0; i < rolls; ++i) {
    const auto offer = run.GetRandom3SkillToLearn();
    ASSERT_EQ(offer.size(), 3u);
    std::set<SkillName> distinct;
    for (const SkillData* record : offer) distinct.insert(record->type);
    EXPECT_EQ(distinct.size(), 3u);
    for (SkillName name : distinct) ++shown[name];
  }
  // Each roll shows 3 of 9 candidates, so a name is expected 3000 × 3 / 9 = 1000 times. The
  // tolerance of 200 is more than seven standard deviations (about 26), so chance alone will
  // hardly fail this.
  for (SkillName name : candidates) EXPECT_NEAR(shown[name], rolls / 3, rolls / 15) << ToString(name);
}

TEST_F(PlayerTempDataTest, AShortCandidateListIsOfferedWhole) {
  // The pistol is at its top, the experience bonus fills the one support slot, and the evolution
  // lacks the damage bonus. One candidate remains, and the offer is not filled up with meat.
  run.maxSlotSkill = 1;
  Learn(SkillName::PISTOL, 5);
  Learn(SkillName::EXP_BONUS);
  const auto offer = run.GetRandom3SkillToLearn();
  ASSERT_EQ(offer.size(), 1u);
  EXPECT_EQ(offer[0]->type, SkillName::EXP_BONUS);
}

TEST_F(PlayerTempDataTest, LevelsCanRiseOnlyBelowTheTopInLearningOrderAndClearForgetsTheRun) {
  Learn(SkillName::EXP_BONUS);
  Learn(SkillName::KNIFE, 5);
  Learn(SkillName::BALL, 2);
  EXPECT_EQ(run.GetSkillLearnedCanUpLevel(), (std::vector<SkillName>{SkillName::EXP_BONUS, SkillName::BALL}));

  // Equipment is set before Clear to show that it outlives the run, unlike the learned levels.
  run.equipStat.atk = 7;
  run.equipSkills = {SkillName::KNIFE};
  run.Clear();
  EXPECT_EQ(run.GetLevelSkill(SkillName::KNIFE), 0);
  EXPECT_TRUE(run.ListAttackSkill().empty() && run.ListSupportSkill().empty() && run.listDeleteSkill.empty());
  EXPECT_TRUE(run.GetSkillLearnedCanUpLevel().empty());
  EXPECT_EQ(run.equipStat.atk, 7);
  EXPECT_EQ(run.equipSkills, std::vector<SkillName>{SkillName::KNIFE});
}

}  // namespace
}  // namespace swarmbreak
