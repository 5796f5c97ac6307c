/*
 * Runs BossTemplateCheck::Check over boss templates and searches the returned fault texts. The
 * bosses of the content folder must come back without a fault, while templates built in code carry
 * known mistakes that must be reported with file label, component and field. Templates are loaded
 * or added through the shared TemplateLibrary instance before they are checked.
 */
#include <gtest/gtest.h>

#include "enemies/BossTemplateCheck.h"
#include "tests/enemies/BossFixture.h"

namespace swarmbreak::testing {
namespace {

class BossTemplateCheckTest : public BossWorld {
 protected:
  // The label is fixed, so every expected text starts with "Boss.json" whatever the template is
  // called.
  std::vector<std::string> Faults(const engine::Template& t) { return BossTemplateCheck::Check(t, "Boss.json"); }
  static bool Has(const std::vector<std::string>& faults, const std::string& part) {
    for (const std::string& f : faults)
      if (f.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_F(BossTemplateCheckTest, TheShippedBossesPass) {
  engine::TemplateLibrary::Instance().SetRoot(SWARMBREAK_CONTENT_DIR "/Resources");
  std::vector<std::string> faults;
  // CheckAll covers the whole library, so only faults that mention one of these boss-related paths
  // count. A fault matching two parts is pushed twice, which does no harm because only emptiness
  // is tested.
  for (const std::string& fault : engine::TemplateLibrary::Instance().CheckAll())
    for (const char* part : {"Prefabs/Enemy/Boss", "Bullets/Boss/", "Props/BirdCage", "Effects/Boss"})
      if (fault.find(part) != std::string::npos) faults.push_back(fault);
  // The streamed operand is evaluated only when the expectation fails, so front() is not reached
  // on an empty list.
  EXPECT_TRUE(faults.empty()) << faults.front();
  for (const char* path : {"GameData/Prefabs/Enemy/BossGolem", "GameData/Prefabs/Enemy/BossMech", "GameData/Prefabs/Enemy/BossStorm"}) {
    const engine::Template* boss = engine::TemplateLibrary::Instance().Load(path);
    ASSERT_NE(boss, nullptr) << path;
    EXPECT_TRUE(Faults(*boss).empty()) << path << ": " << (Faults(*boss).empty() ? "" : Faults(*boss).front());
  }
}

TEST_F(BossTemplateCheckTest, EachFaultIsNamedWithItsFileAndField) {
  MarkTemplate("Test/NotAProjectile");
  BulletTemplate("Test/Orb");
  engine::Json boss = {{"animationNameDeath", "fall"}};
  const engine::Template* t = BossTemplate(
      "Test/BadBoss",
      engine::Json::array({{{"type", "BulletSpread"}, {"animationName", "volley"}, {"prefabBullet", "Test/NotAProjectile"}},
                           {{"type", "TideBulletBehavior"}, {"animationName", "tide"}, {"tfBullet", "Test/Orb"}}}),
      boss, "ThorBoss", {{"type", "MovingRandomBehavior"}, {"animationName", "walk"}});
  ASSERT_NE(t, nullptr);
  const auto faults = Faults(*t);
  EXPECT_TRUE(Has(faults, "Boss.json: ThorBoss.animationNameDeath: the rig 'boss_golem' has no animation 'fall'"));
  EXPECT_TRUE(Has(faults, "Boss.json: BulletSpread.animationName: the rig 'boss_golem' has no animation 'volley'"));
  EXPECT_TRUE(Has(faults, "Boss.json: BulletSpread.prefabBullet: 'Test/NotAProjectile' is no enemy projectile"));
  // This behaviour's animation and bullet are both valid, so a fault naming it would be a false
  // alarm.
  EXPECT_FALSE(Has(faults, "TideBulletBehavior"));
  EXPECT_FALSE(Has(faults, "idleBehavior"));
}

TEST_F(BossTemplateCheckTest, ABossWithoutAnIdleBehaviourIsReported) {
  // An IdleBehavior component is present, but ThorBoss has no idleBehavior field referring to it.
  // The component alone must not satisfy the check.
  const engine::Json components = {{{"type", "ThorBoss"}, {"id", 7}},
                                   {{"type", "IdleBehavior"}, {"animationName", "idle"}}};
  const engine::Template* t = engine::TemplateLibrary::Instance().Add(
      "Test/Idleless", {{"name", "Idleless"},
                        {"components", components},
                        {"children", {{{"name", "Model"}, {"components", {{{"type", "SkeletonAnimation"}, {"rig", "boss_golem"}}}}}}}});
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(Has(Faults(*t), "Boss.json: ThorBoss.idleBehavior: the boss has no idle behaviour"));
}

}  // namespace
}  // namespace swarmbreak::testing
