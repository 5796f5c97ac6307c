#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "tests/battle/MonsterFixture.h"

namespace swarmbreak::testing {
namespace {

class MonsterComponentsTest : public MonsterWorld {};

// The shipped monsters, their pick-ups, shot and effects build without a
// fault, and every monster kind has an id of its own.
TEST_F(MonsterComponentsTest, ShippedMonsterContentBuildsCleanly) {
  std::vector<std::string> faults;
  for (const std::string& fault : engine::TemplateLibrary::Instance().CheckAll())
    for (const char* folder : {"GameData/Prefabs/Enemy/", "Items/", "Effects/", "Bullets/SpitterShot"})
      // The bosses are built from the enemies' components: their own tests check them.
      if (fault.find(std::string("Resources/") + folder) != std::string::npos &&
          fault.find("Resources/GameData/Prefabs/Enemy/Boss") == std::string::npos)
        faults.push_back(fault);
  EXPECT_TRUE(faults.empty()) << faults.front();

  std::set<int> ids;
  for (const char* name : {"Slime", "Bat", "Skeleton", "Mushroom", "Ghost", "Bomber", "Spitter", "Brute", "Spider"}) {
    const engine::Template* monster =
        engine::TemplateLibrary::Instance().Load(std::string("GameData/Prefabs/Enemy/") + name);
    ASSERT_NE(monster, nullptr) << name;
    MonsterBase* unit = Spawn(*monster, {1, 1, 0});
    ASSERT_NE(unit, nullptr) << name;
    EXPECT_TRUE(ids.insert(unit->id).second) << name;
    EXPECT_NE(unit->spriteRenderer, nullptr) << name;
    EXPECT_TRUE(unit->prefabFxDeath) << name;
  }
}

}  // namespace
}  // namespace swarmbreak::testing
