/*
 * Feeds the content checker a skill set with short lists and empty groups, then plays that content
 * to see that it does not stop a run. The constructor registers the set in the shared template
 * library under the checker's own path, so it has to run before Faults is called. The first test
 * compares the reported faults word for word; the second learns each short weapon through its five
 * levels with a monster near.
 */
#include "weapons/WeaponContentCheck.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "tests/weapons/MainWeaponFixture.h"
#include "weapons/MainWeaponSkill.h"

namespace swarmbreak::testing {
namespace {

// A skill set with three weapons authored short: a shotgun with patterns
// for two of its five levels, a boomerang flight of one point, a gas bottle
// level with no landing spot.
class WeaponContentCheckTest : public MainWeaponWorld {
 protected:
  WeaponContentCheckTest() {
    // L2 and Spots1 have no children and the boomerang's path A has the single point P. The
    // boomerang and the gas bottle carry full five-entry intervals, so those lists must not be
    // reported.
    const engine::Json skills = engine::Json::parse(R"({
      "name": "Skills",
      "children": [
        {"name": "PISTOL", "components": [{"type": "KunaiSkill", "skillName": "PISTOL", "ListBulletByLevel": ["Bullets/Kunai"]}]},
        {"name": "SHOTGUN", "components": [{"type": "ShotgunSkill", "skillName": "SHOTGUN", "goPrefabBullet": "Bullets/Pellet",
           "groupsDirect": ["SHOTGUN/L1", "SHOTGUN/L2"], "CountBulletByLevel": [1, 2, 3], "TimeIntervalByLevel": [0.1]}],
         "children": [{"name": "L1", "components": [{"type": "ShotgunDirect"}], "children": [{"name": "M", "position": [1, 0]}]},
                      {"name": "L2", "components": [{"type": "ShotgunDirect"}]}]},
        {"name": "BOOMERANG", "components": [{"type": "BoomerangSkill", "skillName": "BOOMERANG", "goPrefabBoomerang": "Bullets/Boomerang",
           "groupsDirect": ["BOOMERANG/Flights"], "TimeIntervalByLevel": [0.1, 0.1, 0.1, 0.1, 0.1]}],
         "children": [{"name": "Flights", "components": [{"type": "BoomerangGroupDirect", "paths": ["BOOMERANG/Flights/A"]}],
                       "children": [{"name": "A", "components": [{"type": "PathBoomerang", "points": ["BOOMERANG/Flights/A/P"]}],
                                     "children": [{"name": "P", "position": [3, 0]}]}]}]},
        {"name": "BOTTLE_GAS", "components": [{"type": "BottleGasSkill", "skillName": "BOTTLE_GAS", "prefabBottle": "Bullets/GasBottle",
           "prefabBurning": "Bullets/GasFire", "listGroup": ["BOTTLE_GAS/Spots1"], "ActiveTimeByLevel": [1, 1, 1, 1, 1],
           "TimeIntervalByLevel": [0.1, 0.1, 0.1, 0.1, 0.1]}],
         "children": [{"name": "Spots1"}]}
      ]})");
    engine::TemplateLibrary::Instance().Add(WeaponContentCheck::SkillSetPath, skills);
  }
  // Matches the whole text, so a change in a fault's wording, index or count fails the test.
  static bool Has(const std::vector<std::string>& faults, const std::string& text) {
    return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f == text; });
  }
};

TEST_F(WeaponContentCheckTest, ShortListsFlightsAndSpotsAreReportedWithFileAndField) {
  const std::vector<std::string> faults = WeaponContentCheck::Faults("res");
  const std::string file = "res/Characters/Skills.json: ";
  EXPECT_TRUE(Has(faults, file + "SHOTGUN: CountBulletByLevel: 3 entries for 5 levels"));
  EXPECT_TRUE(Has(faults, file + "SHOTGUN: groupsDirect: 2 entries for 5 levels"));
  // The index counts from 0, so [1] is L2; L1 has its marker M and is not reported.
  EXPECT_TRUE(Has(faults, file + "SHOTGUN: groupsDirect[1]: no pellet markers"));
  EXPECT_TRUE(Has(faults, file + "BOOMERANG: groupsDirect[0].paths[0].points: 1 point(s), a flight needs 2"));
  EXPECT_TRUE(Has(faults, file + "BOTTLE_GAS: listGroup: 1 entries for 5 levels"));
  EXPECT_TRUE(Has(faults, file + "BOTTLE_GAS: listGroup[0]: no landing spots"));
  EXPECT_TRUE(Has(faults, file + "SHOTGUN: TimeIntervalByLevel: 1 entries for 5 levels"));
  // With the seven texts found above, a total of seven means nothing else was reported, the
  // pistol's one-entry bullet list included.
  EXPECT_EQ(faults.size(), 7u) << ::testing::PrintToString(faults);
}

TEST_F(WeaponContentCheckTest, ARunWithThemPlaysOnAtEveryLevel) {
  MakeHero({});
  // Gives the weapons something to aim at, so that the short lists are used and not just loaded.
  PlaceOpponent({2, 0, 0});
  for (SkillName weapon : {SkillName::SHOTGUN, SkillName::BOOMERANG, SkillName::BOTTLE_GAS})
    for (int level = 1; level <= 5; ++level) {
      // Each learn raises the weapon one level, and from level 3 on the shotgun has no pattern of
      // its own. Half a second against intervals of 0.1 s leaves time to attack at each level.
      Learn(weapon);
      Watch(0.5, 0.02);
    }
  // Shows that the learns were taken up to the top level, so the levels past the end of the lists
  // were really played.
  EXPECT_EQ(Skill<SkillBase>(SkillName::SHOTGUN).Level(), 5);
}

}  // namespace
}  // namespace swarmbreak::testing
