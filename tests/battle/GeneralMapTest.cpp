/*
 * Tests the endless floor: nine pooled tiles in a three by three grid that is laid again around
 * the hero about every quarter second. The tests move the hero, let time pass and read the floor's
 * centre from its middle tile.
 */
#include "battle/GeneralMap.h"

#include <cmath>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/battle/HeroFixture.h"

namespace swarmbreak {
namespace {

using engine::Vec3;

class GeneralMapTest : public testing::HeroWorld {
 protected:
  GeneralMapTest() {
    auto& library = engine::TemplateLibrary::Instance();
    // The two templates differ in name only, which is enough to tell from a tile which chapter's
    // entry was used.
    library.Add("Test/Meadow", engine::Json::parse(R"({"name": "Meadow"})"));
    library.Add("Test/Dunes", engine::Json::parse(R"({"name": "Dunes"})"));
  }
  GeneralMap& MakeMap() {
    engine::Entity* e = world.CreateEntity("Map");
    map = e->AddComponent<GeneralMap>();
    map->prefabsCampaign = {engine::TemplateRef("Test/Meadow"), engine::TemplateRef("Test/Dunes")};
    return *map;
  }
  const std::vector<engine::Entity*>& Tiles() { return pools().Spawned(StringConst::POOL_ENVIRONMENT_NAME); }
  // The floor's centre, read off its middle tile (laid 0.01 right of it).
  Vec3 Centre() { return Tiles().at(4)->transform().position() - Vec3(0.01f, 0, 0); }
  // The count is checked first: a rebuild that left old tiles out would give more than nine, and
  // index 4 would no longer be the middle one.
  void ExpectCentre(Vec3 expected, const char* when) {
    ASSERT_EQ(Tiles().size(), 9u) << when;
    EXPECT_NEAR(Centre().x, expected.x, 1e-4) << when;
    EXPECT_NEAR(Centre().y, expected.y, 1e-4) << when;
  }

  GeneralMap* map = nullptr;
};

TEST_F(GeneralMapTest, TheChaptersTilesAreLaidInAThreeByThreeGridAroundTheOrigin) {
  // Chapters count from 1, so chapter 2 takes the second entry, Dunes.
  GameDynamicData::SelectChapterLevel = 2;
  MakeMap();
  MakeHero();
  const float s = 10.2f;
  const std::vector<Vec3> expected{{-s, s, 0}, {0, s, 0},  {s, s, 0},  {-s, 0, 0}, {0.01f, 0, 0},
                                   {s, 0, 0},  {-s, -s, 0}, {0, -s, 0}, {s, -s, 0}};
  ASSERT_EQ(Tiles().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(Tiles()[i]->transform().position(), expected[i]) << "tile " << i;
    EXPECT_EQ(Tiles()[i]->name(), "Dunes") << "tile " << i;
    EXPECT_EQ(Tiles()[i]->transform().parent(), &map->transform()) << "tile " << i;
  }
}

// The middle tile lies 0.01 right of the centre and becomes the next centre, so each rebuild
// shifts the floor by 0.01 even when the hero stays put.
TEST_F(GeneralMapTest, AHeroStandingStillSeesTheFloorCreepRightAtEachRebuild) {
  MakeMap();
  MakeHero();
  Advance(0.2);
  ExpectCentre({0, 0, 0}, "before the first quarter second");
  Advance(0.1);
  ExpectCentre({0.01f, 0, 0}, "after the first rebuild");
  Advance(0.26);
  ExpectCentre({0.02f, 0, 0}, "after the second rebuild");
}

TEST_F(GeneralMapTest, CrossingIntoTheNextTileMovesTheFloorOneTileOver) {
  MakeMap();
  MainCharacter& h = MakeHero();
  // A tile is 10.2 wide, so its edge is 5.1 from the centre. At 6 the hero is on the right-hand
  // tile, which becomes the new middle.
  h.transform().SetPosition({6, 0, 0});
  Advance(0.3);
  ExpectCentre({10.2f, 0, 0}, "six units right");
  h.transform().SetPosition({10.2f, -16, 0});
  Advance(0.3);
  ExpectCentre({10.2f, -10.2f, 0}, "down into the next row");  // the lower middle tile has no creep
}

TEST_F(GeneralMapTest, TheFloorIsRebuiltAtMostFourTimesASecond) {
  MakeMap();
  MakeHero();
  Advance(2.0);
  // The creep of 0.01 per rebuild serves as a counter. Two seconds allow at most 8 rebuilds, and
  // frames that overrun the quarter second may cost one or two.
  const float rebuilds = std::round(Centre().x / 0.01f);
  EXPECT_GE(rebuilds, 6);
  EXPECT_LE(rebuilds, 8);
  EXPECT_EQ(Tiles().size(), 9u);
}

}  // namespace
}  // namespace swarmbreak
