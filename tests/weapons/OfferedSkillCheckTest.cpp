/*
 * Runs CheckOfferedSkills on the game's skill table twice: against the shipped hero, where no
 * fault may come back, and against a hero built here from deliberately broken templates, where
 * each fault must name the right skill and field. Faults travel as plain strings, and Mentions
 * searches them for two fragments. The second test also builds the broken container and asks its
 * weapons for their own faults, a separate list from the one Check returns. Templates go into the
 * shared library by path, so they must be added before a hero or container that names them is put
 * to use.
 */
#include "weapons/OfferedSkillCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/templates/BindContext.h"
#include "tests/weapons/MainWeaponFixture.h"

namespace swarmbreak::testing {
namespace {

class OfferedSkillCheckTest : public MainWeaponWorld {
 protected:
  // The check gets a world of its own, so nothing it may build there mixes with the fixture's
  // world. The faults are returned as strings by value and so outlive that world.
  std::vector<std::string> Check(const engine::Template& hero) {
    engine::World scratch;
    return CheckOfferedSkills(GameData::Instance()->staticData->skillsData, hero, scratch);
  }
  // Both fragments must occur in the same fault. A skill named in one fault and the reason given
  // in another do not count as a match.
  static bool Mentions(const std::vector<std::string>& faults, const std::string& a, const std::string& b) {
    return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) {
      return f.find(a) != std::string::npos && f.find(b) != std::string::npos;
    });
  }
};

TEST_F(OfferedSkillCheckTest, EverySkillTheShippedChooserOffersActs) {
  const engine::Template* hero = engine::TemplateLibrary::Instance().Load("Characters/Hero");
  ASSERT_NE(hero, nullptr);
  const auto faults = Check(*hero);
  // Adds one failure per fault, so a single run lists them all instead of stopping at the first.
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

TEST_F(OfferedSkillCheckTest, SkillsThatWouldDoNothingOrRunShortAreReportedByTheChecks) {
  auto& library = engine::TemplateLibrary::Instance();
  // A shield group with no children, hence no blades; DANCING_SWORD below uses it for all five
  // levels.
  library.Add("Test/NoBlades", {{"name", "NoBlades"}, {"components", {{{"type", "GroupShield"}}}}});
  library.Add("Test/Skills",
              {{"name", "Skills"},
               {"children",
                {{{"name", "DRILL"},
                  {"components",
                   {{{"type", "DrillSkill"}, {"skillName", "DRILL"}, {"prefabBullets", {"Bullets/Drill", "Bullets/Drill"}}}}}},
                 {{"name", "DANCING_SWORD"},
                  {"components",
                   {{{"type", "ShieldSkill"},
                     {"skillName", "DANCING_SWORD"},
                     {"prefabShieldsByLevel", std::vector<std::string>(5, "Test/NoBlades")},
                     {"ActiveTimeByLevel", {3, 3, 3, 3, 3}}}}}},
                 {{"name", "CHAIN_LIGHTNING"},
                  {"components",
                   {{{"type", "ChainLightningSkill"},
                     {"skillName", "CHAIN_LIGHTNING"},
                     {"prefabBullet", "Bullets/Lightning"},
                     {"CountBulletByLevel", {0, 1, 2, 3, 4}}}}}},
                 {{"name", "PISTOL"},
                  {"components", {{{"type", "PassiveSkill"}, {"skillName", "PISTOL"}, {"buffType", "ATTACK_DAMAGE"}}}}},
                 {{"name", "SNEAKERS"}, {"components", {{{"type", "PassiveSkill"}, {"skillName", "SNEAKERS"}}}}},
                 {{"name", "STORM"}, {"components", {{{"type", "SkillStorm"}, {"skillName", "STORM"}}}}}}}});
  // Check receives only the hero, so the broken container is reached through prefabSkills on its
  // SkillHandle.
  const engine::Template* hero = library.Add(
      "Test/Hero", {{"name", "Hero"}, {"components", {{{"type", "SkillHandle"}, {"prefabSkills", "Test/Skills"}}}}});
  const auto offered = Check(*hero);
  // PISTOL does have a child in the container, but as a PassiveSkill, so the search for a weapon
  // of that name must still fail.
  EXPECT_TRUE(Mentions(offered, "PISTOL: skillName", "no weapon of that name")) << "a bonus cannot serve a weapon";
  EXPECT_TRUE(Mentions(offered, "SNEAKERS: bonusValues", "raises nothing"));
  // LASER and DAMAGE_BONUS have no child in the container at all; the wording tells a missing
  // weapon from a missing bonus.
  EXPECT_TRUE(Mentions(offered, "LASER: skillName", "no weapon of that name"));
  EXPECT_TRUE(Mentions(offered, "DAMAGE_BONUS: skillName", "no bonus of that name"));
  EXPECT_FALSE(Mentions(offered, "DEFAULT_MEAT", "")) << "the meat is never offered by choice";

  // What each weapon of the container says of its own authoring.
  engine::BindContext ctx("Test/Skills", &library);
  engine::Entity* container = library.Load("Test/Skills")->BuildInactive(world, nullptr, ctx);
  std::vector<SkillBase*> weapons;
  // The container was built inactive, so the search has to be told to include inactive objects.
  container->GetComponentsInChildren(weapons, true);
  std::vector<std::string> authoring;
  for (const SkillBase* weapon : weapons) {
    std::vector<std::string> own;
    weapon->ListAuthoringFaults(own);
    for (const std::string& fault : own) authoring.push_back(weapon->entity().name() + ": " + fault);
  }
  EXPECT_TRUE(Mentions(authoring, "DRILL: prefabBullets", "2 entries for 5 levels"));
  EXPECT_TRUE(Mentions(authoring, "DANCING_SWORD: prefabShieldsByLevel[0]", "without a single blade"));
  // The index counts from zero: entry 0 belongs to level 1, which would fire 0 bullets, while the
  // later entries 1 to 4 are acceptable.
  EXPECT_TRUE(Mentions(authoring, "CHAIN_LIGHTNING: CountBulletByLevel[0]", "below one"));
  EXPECT_TRUE(Mentions(authoring, "STORM: prefabBullet", "no template"));
}

}  // namespace
}  // namespace swarmbreak::testing
