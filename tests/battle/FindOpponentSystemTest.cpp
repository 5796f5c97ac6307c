/*
 * Tests how the hero's weapons choose a target and a direction: the oldest opponent, one in view,
 * a random one, a random point on screen, and the aim taken from the stick. Opponents are plain
 * pooled entities, and the pool's spawn order serves as their age. Queries that find nothing
 * answer with null or a zero vector, so a zero direction means there is nothing to aim at.
 */
#include "battle/FindOpponentSystem.h"

#include <optional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/VirtualJoysticks.h"
#include "tests/battle/UnitFixture.h"

namespace swarmbreak {
namespace {

using engine::Vec3;

class FindOpponentSystemTest : public testing::UnitWorld {
 protected:
  FindOpponentSystemTest() {
    monster = engine::TemplateLibrary::Instance().Add("Test/Monster", engine::Json::parse(R"({"name": "Monster"})"));
    hero = world.CreateEntity("Hero");
    hero->transform().SetPosition(heroAt);
    finder = hero->AddComponent<FindOpponentSystem>();
  }
  // Opponents at offsets from the hero, oldest first.
  std::vector<engine::Transform*> Spawn(const std::vector<Vec3>& offsets) {
    std::vector<engine::Transform*> spawned;
    for (Vec3 offset : offsets)
      spawned.push_back(&pools().Spawn(StringConst::POOL_OPPONENT_NAME, *monster, heroAt + offset, 0)->transform());
    return spawned;
  }
  // Normalising rounds, so x and y get a small tolerance, while z must be 0 because directions are
  // flat.
  static void ExpectDirection(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5);
    EXPECT_NEAR(actual.y, expected.y, 1e-5);
    EXPECT_FLOAT_EQ(actual.z, 0);
  }

  // Away from the world origin, so a query that mixes up world positions and offsets from the hero
  // gives a wrong answer.
  const Vec3 heroAt{10, 20, 0};
  const engine::Template* monster = nullptr;
  engine::Entity* hero = nullptr;
  FindOpponentSystem* finder = nullptr;
};

// A zero position is also a real place in the world, so a caller that must tell the two apart
// should ask for the transform, which is null here.
TEST_F(FindOpponentSystemTest, WithNoOpponentEveryQueryGivesNoneOrZero) {
  EXPECT_EQ(finder->GetTransformFirstOpponent(), nullptr);
  EXPECT_EQ(finder->GetOpponentNearest(), nullptr);
  EXPECT_EQ(finder->GetRandomOpponentInSideCamera(), nullptr);
  EXPECT_EQ(finder->GetPosFirstOpponent(), Vec3());
  EXPECT_EQ(finder->GetDirectFirstOpponent(), Vec3());
  EXPECT_EQ(finder->GetDirectNearestOpponent(), Vec3());
  EXPECT_EQ(finder->GetRandomPosOpponent(), Vec3());
  EXPECT_EQ(finder->GetRandomDirectionToOpponent(heroAt), Vec3());
}

TEST_F(FindOpponentSystemTest, QueriesPreferTheOldestOpponentInTheWidenedView) {
  struct Case {
    const char* name;
    std::vector<Vec3> offsets;
    std::optional<int> nearest;      // index of the expected pick, none when empty
    std::optional<int> randomInView;
    bool firstDirection;             // the oldest is in the widened view
  };
  // The plain view reaches 3.5 units sideways and 7 up or down from the hero. The cases put the
  // widened side between 3.9 and 4.1, and the widened top beyond 7.4.
  const Case cases[] = {
      {"oldest just inside the widened side", {{3.9f, 0, 0}, {1, 1, 0}}, 0, std::nullopt, true},
      {"oldest just inside the widened top", {{0, 7.4f, 0}}, 0, 0, true},
      {"oldest outside, a younger one in view", {{4.1f, 0, 0}, {1, 1, 0}}, 1, std::nullopt, false},
      {"oldest in the margin, the only other off-screen", {{3.7f, 2, 0}, {0, 9, 0}}, 0, std::nullopt, true},
      {"all off-screen", {{5, 0, 0}, {0, -8, 0}, {-6, 3, 0}}, std::nullopt, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Leftovers from the previous case would be older than the new opponents and would take their
    // place in the results.
    pools().DespawnAll(StringConst::POOL_OPPONENT_NAME);
    const auto spawned = Spawn(c.offsets);
    EXPECT_EQ(finder->GetTransformFirstOpponent(), spawned[0]);
    EXPECT_EQ(finder->GetPosFirstOpponent(), spawned[0]->position());
    // Despite the name, age decides and not distance: in the first case the opponent 3.9 away is
    // picked over the one 1.41 away, because it is older and inside the widened view.
    EXPECT_EQ(finder->GetOpponentNearest(), c.nearest ? spawned[*c.nearest] : nullptr);
    // An empty index means that the pick is not checked in this case, not that null is expected.
    if (c.randomInView) {
      EXPECT_EQ(finder->GetRandomOpponentInSideCamera(), spawned[*c.randomInView]);
    }
    if (c.nearest) {
      const Vec3 to = spawned[*c.nearest]->position() - heroAt;
      ExpectDirection(finder->GetDirectNearestOpponent(), Vec3(to.xy().Normalized(), 0));
    } else {
      EXPECT_EQ(finder->GetDirectNearestOpponent(), Vec3());
    }
    const Vec3 first = c.offsets[0];
    // The oldest opponent is still returned by the transform and position queries when it is out
    // of the widened view, but its direction is then zero.
    ExpectDirection(finder->GetDirectFirstOpponent(), c.firstDirection ? Vec3(first.xy().Normalized(), 0) : Vec3());
  }
}

TEST_F(FindOpponentSystemTest, RandomQueriesDrawEveryLiveOpponent) {
  const auto spawned = Spawn({{1, 0, 0}, {0, 2, 0}, {-3, 0, 0}, {30, 0, 0}});
  std::vector<int> inView(spawned.size()), positions(spawned.size());
  for (int i = 0; i < 400; ++i) {
    engine::Transform* picked = finder->GetRandomOpponentInSideCamera();
    ASSERT_NE(picked, nullptr);
    const Vec3 at = finder->GetRandomPosOpponent();
    for (size_t k = 0; k < spawned.size(); ++k) {
      inView[k] += picked == spawned[k];
      positions[k] += at == spawned[k]->position();
    }
    // No opponent stands on this point, so the direction always has a length to normalise and must
    // come out as 1.
    const Vec3 root{10, 19, 0};
    const Vec3 direction = finder->GetRandomDirectionToOpponent(root);
    EXPECT_NEAR(direction.xy().Magnitude(), 1, 1e-5);
  }
  EXPECT_EQ(inView[3], 0);  // the far one is never taken as in view
  // With even draws, 400 tries give about 133 for each of three and 100 for each of four. A floor
  // of 60 leaves ample room for chance.
  for (int k = 0; k < 3; ++k) EXPECT_GT(inView[k], 60);
  for (int k = 0; k < 4; ++k) EXPECT_GT(positions[k], 60);
}

// The nearest and first direction queries answer zero for an opponent exactly at the world origin,
// as they do for no opponent. The random query still gives the true direction, (-1, 0, 0).
TEST_F(FindOpponentSystemTest, AnOpponentOnTheWorldOriginGivesNoDirection) {
  hero->transform().SetPosition({1, 0, 0});
  engine::Entity* e = pools().Spawn(StringConst::POOL_OPPONENT_NAME, *monster, {0, 0, 0}, 0);
  EXPECT_EQ(finder->GetOpponentNearest(), &e->transform());
  EXPECT_EQ(finder->GetDirectNearestOpponent(), Vec3());
  EXPECT_EQ(finder->GetDirectFirstOpponent(), Vec3());
  ExpectDirection(finder->GetRandomDirectionToOpponent({1, 0, 0}), {-1, 0, 0});
}

// Unlike the target queries, this one has no margin: points stay within the plain 7 by 14 view
// centred on the hero.
TEST_F(FindOpponentSystemTest, RandomPositionsInScreenStayInTheViewAroundTheHero) {
  for (int i = 0; i < 200; ++i) {
    const Vec3 p = finder->GetRandomPositionInScreen();
    EXPECT_LE(std::abs(p.x - heroAt.x), 3.5f);
    EXPECT_LE(std::abs(p.y - heroAt.y), 7.0f);
  }
}

TEST_F(FindOpponentSystemTest, AimStartsLeftAndKeepsTheLastStickDirection) {
  auto& input = world.System<engine::Input>();
  world.System<engine::VirtualJoysticks>().Add("Movement", {.keyboard = true});
  // Runs a frame after each event, so the stick reads one key change at a time.
  auto key = [&](engine::InputEventType type, SDL_Scancode code) {
    input.Queue({type, 0, 0, code});
    Frames(1);
  };
  Frames(10);  // standing still, no stick since the start
  EXPECT_EQ(finder->GetMainDirect(), Vec3(-1, 0, 0));
  EXPECT_EQ(finder->tfMainDirect->localPosition(), Vec3(-1, 0, 0));

  key(engine::InputEventType::KeyDown, SDL_SCANCODE_D);
  key(engine::InputEventType::KeyDown, SDL_SCANCODE_W);
  // Right and up together give (1, 1), which is normalised to 0.7071 on each axis.
  ExpectDirection(finder->GetMainDirect(), {0.70710677f, 0.70710677f, 0});
  ExpectDirection(finder->tfMainDirect->localPosition(), {0.70710677f, 0.70710677f, 0});
  // W goes up first, so for one frame the stick points straight right. That is the last direction
  // before release, and the one the aim must keep.
  key(engine::InputEventType::KeyUp, SDL_SCANCODE_W);
  key(engine::InputEventType::KeyUp, SDL_SCANCODE_D);
  Frames(10);  // released: the aim stays where the stick last pointed
  ExpectDirection(finder->GetMainDirect(), {1, 0, 0});
}

}  // namespace
}  // namespace swarmbreak
