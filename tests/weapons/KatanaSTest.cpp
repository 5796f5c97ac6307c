/*
 * Checks the evolved sword, a weapon with a single level whose whirl turns around the hero. The
 * fixture switches the starting kunai off, so the recorded shots are whirls alone.
 */
#include "weapons/KatanaS.h"

#include <gtest/gtest.h>

#include "tests/weapons/MainWeaponFixture.h"

namespace swarmbreak::testing {
namespace {

class KatanaSTest : public MainWeaponWorld {
 protected:
  KatanaSTest() {
    MakeHero({});
    Skill<MainWeaponSkill>(SkillName::PISTOL).SetDisable();
    whirl = &Skill<KatanaS>(SkillName::SWORD_S);
  }
  KatanaS* whirl = nullptr;
};

TEST_F(KatanaSTest, LearnedAgainItStaysAtLevelOne) {
  Learn(SkillName::SWORD_S, 2);
  EXPECT_EQ(whirl->Level(), 1);
  EXPECT_TRUE(whirl->IsEnable());
  EXPECT_TRUE(whirl->entity().activeSelf());
}

TEST_F(KatanaSTest, OnceLearnedTheEvolvedSwordsAreNoLongerOffered) {
  for (SkillName sword : {SkillName::SWORD_S, SkillName::L_KATANA_S}) {
    SCOPED_TRACE(ToString(sword));
    Learn(sword);
    const SkillData* record = GameData::Instance()->staticData->skillsData.GetSkill(sword);
    ASSERT_NE(record, nullptr);
    // The learn above used up the record's only level, so both the chooser's condition and the
    // chest's list must leave the sword out.
    EXPECT_FALSE(progress->CheckConditionLearn(*record)) << "its one level is taken";
    const std::vector<SkillName> open = progress->GetSkillLearnedCanUpLevel();
    EXPECT_EQ(std::find(open.begin(), open.end(), sword), open.end()) << "nor raised by a chest";
  }
}

TEST_F(KatanaSTest, AWhirlAroundTheHeroEndsItselfAndTheNextComesAnIntervalAfterItsLife) {
  skills->stats.BulletScaleRatio = 1.5f;
  Learn(SkillName::SWORD_S);  // interval 0.9, scale 1.2; its stamp starts at 0
  // The whirls come at 0.9 s and, after a life of 0.5 and another interval, at 2.3 s. Watching
  // ends at 2.4 s, with the second still out for the parent check below.
  Watch(0.9 + 0.5 + 0.9 + 0.1);

  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen[0].realTime, 0.9, 0.03);
  EXPECT_NEAR(seen[0].scale.x, 1.2f * 1.5f, 1e-5f);
  EXPECT_NEAR(seen[0].goneAt - seen[0].realTime, 0.5, 0.02);  // its own life, not the weapon's
  EXPECT_NEAR(seen[1].realTime - seen[0].realTime, 0.5 + 0.9, 0.03);
  // Pooled again, it is scaled from the template, not from its last size.
  EXPECT_NEAR(seen[1].scale.x, 1.2f * 1.5f, 1e-5f);
  EXPECT_EQ(ShotsOut()[0]->transform().parent(), &whirl->transform());
}

}  // namespace
}  // namespace swarmbreak::testing
