/*
 * Learns DANCING_SWORD and checks the ring of blades it puts about the hero: its size at each
 * level, its cycle of out and in, and its end and renewal with the hero's death and revival. The
 * tests reach the ring through shield.curGroup and read it afresh after each event, because
 * learning, death and revival can change which group it points to, or leave it null.
 */
#include "weapons/ShieldSkill.h"

#include <gtest/gtest.h>

#include "common/EventDispatcher.h"
#include "engine/physics/Collider.h"
#include "tests/weapons/ArsenalFixture.h"
#include "weapons/GroupShield.h"
#include "weapons/ShieldElement.h"

namespace swarmbreak::testing {
namespace {

class ShieldTest : public ArsenalWorld {
 protected:
  ShieldTest() : shield(Skill<ShieldSkill>(SkillName::DANCING_SWORD)) {}
  ShieldSkill& shield;
};

TEST_F(ShieldTest, EachLevelBringsItsOwnRingOfBladesAboutTheHero) {
  struct Ring {
    size_t blades;
    float radius;
  };
  // One row per level, since each pass learns the skill once more: the first pass reaches level 1
  // with 2 blades, the fifth level 5 with 6.
  const Ring rings[] = {{2, 1.3f}, {3, 1.4f}, {4, 1.5f}, {5, 1.6f}, {6, 1.75f}};
  for (const Ring& ring : rings) {
    Learn(SkillName::DANCING_SWORD);
    ASSERT_NE(shield.curGroup, nullptr);
    const GroupShield& group = *shield.curGroup;
    EXPECT_EQ(group.shields.size(), ring.blades) << "level " << shield.level;
    for (const ShieldElement* blade : group.shields)
      EXPECT_NEAR((blade->transform().position() - HeroAt()).xy().Magnitude(), ring.radius, 1e-3f);
    Frames(1);
  }
}

TEST_F(ShieldTest, BladesComeOutAfterTheLeadAndTheIntervalThenAlternate) {
  // The timings are set before Learn, so that the ring it makes runs on them.
  shield.TimeIntervalByLevel = {2};
  shield.ActiveTimeByLevel = {3};
  Learn(SkillName::DANCING_SWORD);
  GroupShield& group = *shield.curGroup;
  const ShieldElement& blade = *group.shields[0];
  auto out = [&] { return blade.collider->enabled(); };
  // Made at 0 s: in until 1 + 2 s, out for 3 s, in for 2 s.
  Advance(2.95, 0.01);
  // 2.95 s is just short of the 3 s mark and the next step, to 3.05 s, just past it, which pins
  // the moment of coming out to a tenth of a second.
  EXPECT_FALSE(out());
  EXPECT_NEAR(blade.transform().localScale().x, 0, 1e-6f);
  Advance(0.1, 0.01);
  EXPECT_TRUE(out()) << "the collider comes on at once";
  Advance(0.35, 0.01);
  EXPECT_NEAR(blade.transform().localScale().x, blade.originScale.x, 1e-3f) << "full size 0.35 s later";
  // Out since 3 s for 3 s, the blades are due in at 6 s.
  Advance(2.65, 0.01);  // 6.05 s
  EXPECT_FALSE(out());
  Advance(2.0, 0.01);  // 8.05 s
  EXPECT_TRUE(out());
}

TEST_F(ShieldTest, TheBladesGoWithTheHerosDeathAndANewRingStartsInOnRevival) {
  Learn(SkillName::DANCING_SWORD);
  Advance(4.0, 0.02);
  ASSERT_TRUE(shield.curGroup->isActiveShield);
  EventDispatcher::Instance().PostEvent(hero, EventID::CHARACTER_DIE);
  EXPECT_EQ(shield.curGroup, nullptr);
  Frames(1);
  EventDispatcher::Instance().PostEvent(hero, EventID::CHARACTER_REVIVE);
  ASSERT_NE(shield.curGroup, nullptr);
  EXPECT_FALSE(shield.curGroup->isActiveShield);
  // The new ring waits out the one-second lead again instead of resuming the old cycle.
  EXPECT_NEAR(shield.curGroup->refreshTime, world.clock().time + 1, 1e-3f);
  Frames(1);
  std::vector<GroupShield*> groups;
  shield.entity().GetComponentsInChildren(groups, true);
  // A single group, inactive ones included, shows that the old ring is really gone and not just
  // dropped from curGroup.
  EXPECT_EQ(groups.size(), 1u);
}

}  // namespace
}  // namespace swarmbreak::testing
