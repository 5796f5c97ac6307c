/*
 * Tests gacha pulls at two levels. DrawGacha runs thousands of times on a pool built in memory,
 * and the counts by rarity and item are compared with the weights. GameSystem::OpenGacha then
 * works on a pool described by a JSON file, where the pulled items must land in the profile's bag
 * and in the cached list for the result screen. The counts live in the fixture and add up across
 * calls to Pull.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>

#include "common/GameConfigData.h"
#include "engine/core/Random.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/storage/MemoryStore.h"
#include "progression/GachaDraw.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"
#include "progression/GameSystem.h"
#include "tests/progression/PlayerSaveDataFixture.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

// A pool over two hand-made items: `ordinary` and `super`.
class GachaPoolTest : public ::testing::Test {
 protected:
  GachaPoolTest() {
    ordinary.id = "ordinary";
    super.id = "super";
    super.isSuper = true;
    pool.gachaType = GachaType::PREMIUM;
    pool.equipments = {{"ordinary", &ordinary}};
    pool.superEquipments = {{"super", &super}};
    // A fixed seed makes the statistical checks repeatable, and gtest builds a new fixture for
    // each test, so no test depends on the draws of another.
    engine::Random::Seed(2026);
  }

  // Pulls `draws` times and counts what came up, by rarity and by item.
  void Pull(int draws) {
    for (int i = 0; i < draws; ++i) {
      const auto drawn = DrawGacha(pool);
      ASSERT_TRUE(drawn.has_value());
      ++byRarity[drawn->rarity];
      ++byItem[drawn->equipment->id];
    }
  }

  // Within five standard deviations of the binomial count around p.
  static void ExpectShare(int count, int draws, double p) {
    // With 20000 draws at p = 0.25 the standard deviation is sqrt(3750), about 61, so counts from
    // roughly 4694 to 5306 pass.
    const double spread = 5 * std::sqrt(draws * p * (1 - p));
    EXPECT_NEAR(count, draws * p, spread) << "expected share " << p;
  }

  // The pool points at these two items, so they are declared before it and outlive it.
  EquipmentData ordinary;
  EquipmentData super;
  GachaEquipmentSystemData pool;
  std::map<Rarity, int> byRarity;
  std::map<std::string, int> byItem;
};

TEST_F(GachaPoolTest, RaritiesComeUpInProportionToTheirWeights) {
  pool.rarityData = {{70, Rarity::Common}, {25, Rarity::Rare}, {5, Rarity::Elite}};
  constexpr int kDraws = 20000;
  Pull(kDraws);
  ExpectShare(byRarity[Rarity::Common], kDraws, 0.70);
  ExpectShare(byRarity[Rarity::Rare], kDraws, 0.25);
  ExpectShare(byRarity[Rarity::Elite], kDraws, 0.05);
}

TEST_F(GachaPoolTest, TheSuperRollTakesOneInTenAtEliteAndNeverBelow) {
  pool.isDropSuperItem = true;
  pool.rarityDropSuper = Rarity::Elite;
  // Super weight 10 out of 90 + 10 gives one in ten: 1000 of 10000 pulls, give or take 150.
  pool.pointNormal = 90;
  pool.pointSuper = 10;
  constexpr int kDraws = 10000;

  // A single entry fixes the rarity, so only the super roll varies.
  pool.rarityData = {{1, Rarity::Elite}};
  Pull(kDraws);
  ExpectShare(byItem["super"], kDraws, 0.10);

  // Counts add up over pulls; the supers counted at Elite would otherwise break the zero expected
  // below.
  byItem.clear();
  pool.rarityData = {{1, Rarity::Rare}};
  Pull(kDraws);
  EXPECT_EQ(byItem["super"], 0);
}

TEST_F(GachaPoolTest, WeightsOfNothingOrLessGiveNothingAndDoNotSkewTheRest) {
  pool.rarityData = {{0, Rarity::Common}, {-5, Rarity::Rare}};
  EXPECT_FALSE(DrawGacha(pool).has_value());

  // A negative weight first must not push every pull onto the last entry.
  pool.rarityData = {{-50, Rarity::Rare}, {1, Rarity::Common}, {1, Rarity::Elite}};
  Pull(2000);
  EXPECT_EQ(byRarity[Rarity::Rare], 0);
  ExpectShare(byRarity[Rarity::Common], 2000, 0.5);
}

class OpenGachaTest : public engine::testing::TestWorld {
 protected:
  OpenGachaTest() : clock(1'750'000'000'000) {
    GameConfigData::Reset();
    GameData::Reset();
    testing::WriteTwoEquipments(content.Path());
    const auto folder = content.Path() / "GameData" / "System" / "Gacha";
    std::filesystem::create_directories(folder);
    // One rarity and one item make each pull certain, so this test needs no statistics. The
    // temporary stream closes at the end of the statement, which completes the file before the
    // sources are set.
    std::ofstream(folder / "premium.json") << R"({"kind": "GachaEquipmentSystemData", "id": "pool",
      "gachaType": "PREMIUM", "rarityData": [{"point": 1, "rarity": "Elite"}],
      "pointNormal": 1, "equipments": ["sword-id"]})";
    GameData::UseSources({&store, &clock, content.Path()});
  }
  // Runs before the members are destroyed, so GameData is given empty sources while the store and
  // clock still exist.
  ~OpenGachaTest() override { GameData::UseSources({}); }

  engine::MemoryStore store;
  engine::ManualWallClock clock;
  engine::test::TempFolder content;
};

TEST_F(OpenGachaTest, TenPullsFillTheBagAndHandTheResultScreenCopiesOfThem) {
  PlayerSaveData& profile = GameData::Instance()->playerData->saveData;
  const size_t before = profile.ListAcquired.size();
  const auto results = GameSystem::Instance()->OpenGacha(GachaType::PREMIUM, 10);

  ASSERT_EQ(results.size(), 10u);
  ASSERT_EQ(profile.ListAcquired.size(), before + 10);
  EXPECT_EQ(GameDynamicData::cachedUserEquipmentCollected, results);
  for (size_t i = 0; i < results.size(); ++i) {
    const auto& inBag = profile.ListAcquired[before + i];
    EXPECT_EQ(results[i]->itemId, "sword-id");
    EXPECT_EQ(results[i]->rarity, Rarity::Elite);
    EXPECT_NE(results[i], inBag);  // the bag keeps its own item
    EXPECT_EQ(inBag->itemId, "sword-id");
  }
  // A box without a pool gives nothing and clears the last results.
  EXPECT_TRUE(GameSystem::Instance()->OpenGacha(GachaType::COMMON, 1).empty());
  EXPECT_TRUE(GameDynamicData::cachedUserEquipmentCollected.empty());
}

}  // namespace
}  // namespace swarmbreak
