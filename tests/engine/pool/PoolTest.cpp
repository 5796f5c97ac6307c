/*
 * Tests the pool manager in a test world: Spawn hands out an instance of a template from a named
 * pool, and Despawn switches it off and keeps it for the next spawn of that template. Components
 * on the root and the child write to one shared list, which shows who was told and in which order.
 * Reuse is told from new building by two counters, one of instances built per template and one of
 * awakenings per instance.
 */
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/pool/PoolManager.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

std::vector<std::string> g_notices;

class Notices : public Component {
 public:
  explicit Notices(std::string label) : label_(std::move(label)) {}
  void Awake() override {
    ++awakes;
    // Kept from the moment of waking, so a test can tell whether the instance was already in place
    // by then.
    awakePosition = transform().position();
  }
  void OnSpawned() override { g_notices.push_back(label_ + ".spawned"); }
  void OnDespawned() override { g_notices.push_back(label_ + ".despawned"); }
  int awakes = 0;
  Vec3 awakePosition;

 private:
  std::string label_;
};

// A monster-like template: a root with a child "Shadow", both listening.
class ChaserPrefab : public Prefab {
 public:
  explicit ChaserPrefab(std::string name) : name_(std::move(name)) {}
  const std::string& name() const override { return name_; }
  Entity* Instantiate(World& world, Entity* parent) const override {
    ++built;
    Entity* root = world.CreateEntity(name_, parent);
    root->AddComponent<Notices>(name_);
    Entity* shadow = world.CreateEntity("Shadow", root);
    shadow->AddComponent<Notices>(name_ + "/Shadow");
    return root;
  }
  // Mutable because Instantiate is const. It counts spares built in advance as well as instances
  // handed out.
  mutable int built = 0;

 private:
  std::string name_;
};

class Pools : public testing::TestWorld {
 protected:
  // The list is global and outlives the fixture, so notices from an earlier test must be cleared.
  Pools() { g_notices.clear(); }
  PoolManager& pools = world.System<PoolManager>();
  ChaserPrefab bat{"Bat"};
  ChaserPrefab slime{"Slime"};
};

using Notes = std::vector<std::string>;

TEST_F(Pools, SpawnPlacesTheInstanceBeforeItWakesAndTellsTheWholeTree) {
  Entity* e = pools.Spawn("Opponent", bat, {3, 4, 0}, 90);
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->activeInHierarchy());
  EXPECT_EQ(e->transform().position(), Vec3(3, 4, 0));
  EXPECT_FLOAT_EQ(e->transform().rotation(), 90);
  auto* notices = e->GetComponent<Notices>();
  EXPECT_EQ(notices->awakes, 1);
  EXPECT_EQ(notices->awakePosition, Vec3(3, 4, 0));
  EXPECT_EQ(g_notices, (Notes{"Bat.spawned", "Bat/Shadow.spawned"}));
  EXPECT_TRUE(pools.IsSpawned(*e));
  EXPECT_TRUE(pools.IsSpawned("Opponent", *e));
  EXPECT_FALSE(pools.IsSpawned("Bullet", *e));
}

TEST_F(Pools, DespawnedInstancesAreReusedPerTemplateWithoutWakingAgain) {
  Entity* first = pools.Spawn("Opponent", bat, {}, 0);
  pools.Despawn(*first);
  EXPECT_FALSE(first->activeInHierarchy());
  EXPECT_FALSE(pools.IsSpawned(*first));
  EXPECT_EQ(g_notices.back(), "Bat/Shadow.despawned");

  Entity* other = pools.Spawn("Opponent", slime, {}, 0);
  // The idle bat must not be handed out for a slime, although both belong to the same pool.
  EXPECT_NE(other, first);
  Entity* again = pools.Spawn("Opponent", bat, {1, 1, 0}, 0);
  EXPECT_EQ(again, first);
  EXPECT_EQ(bat.built, 1);
  EXPECT_EQ(again->GetComponent<Notices>()->awakes, 1);
  EXPECT_EQ(again->transform().position(), Vec3(1, 1, 0));
}

TEST_F(Pools, LiveInstancesAreListedInSpawnOrder) {
  Entity* a = pools.Spawn("Opponent", bat, {}, 0);
  Entity* b = pools.Spawn("Opponent", slime, {}, 0);
  Entity* c = pools.Spawn("Opponent", bat, {}, 0);
  pools.Despawn(*b);
  Entity* d = pools.Spawn("Opponent", slime, {}, 0);
  EXPECT_EQ(d, b);
  // The reused instance goes to the end, not back to its old place: d is the same entity as b but
  // now follows c.
  EXPECT_EQ(pools.Spawned("Opponent"), (std::vector<Entity*>{a, c, d}));

  pools.DespawnAll("Opponent");
  EXPECT_TRUE(pools.Spawned("Opponent").empty());
  // Spares count as idle too. The second bat finds the stock empty and adds four, so five bats and
  // one slime make six.
  EXPECT_EQ(pools.Get("Opponent").idleCount(), bat.built + slime.built);
}

// A crowd dies from anywhere in the list while it keeps spawning: the list
// stays in spawn order through every mix of the two, read between them or not.
TEST_F(Pools, TheSpawnOrderHoldsThroughDespawnsFromAnywhere) {
  std::vector<Entity*> expected;
  for (int round = 0; round < 6; ++round) {
    for (int i = 0; i < 9; ++i) expected.push_back(pools.Spawn("Opponent", i % 2 ? bat : slime, {}, 0));
    // Some from the middle, the oldest and the newest (-1).
    for (int place : {3, 0, -1, 5, 4}) {
      const size_t pick = place < 0 ? expected.size() - 1 : static_cast<size_t>(place);
      pools.Despawn(*expected[pick]);
      expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    // Reading in every other round lets the changes of two rounds pile up between reads.
    if (round % 2) {
      EXPECT_EQ(pools.Spawned("Opponent"), expected) << "round " << round;
    }
  }
  EXPECT_EQ(pools.Spawned("Opponent"), expected);
  for (Entity* e : expected) EXPECT_TRUE(pools.IsSpawned(*e));
  // Destroys live instances without going through Despawn; the pool must drop them and keep the
  // order of the rest.
  world.DestroyImmediate(expected[1]);
  world.DestroyImmediate(expected.back());
  expected.erase(expected.begin() + 1);
  expected.pop_back();
  EXPECT_EQ(pools.Spawned("Opponent"), expected);
  pools.DespawnAll("Opponent");
  EXPECT_TRUE(pools.Spawned("Opponent").empty());
}

TEST_F(Pools, ATemplateStartsWithOneInstanceAndADryStockGrowsByAQuarterOfWhatIsOut) {
  std::vector<Entity*> out{pools.Spawn("Opponent", bat, {}, 0)};
  EXPECT_EQ(bat.built, 1);  // a boss is built once, not four times
  out.push_back(pools.Spawn("Opponent", bat, {}, 0));
  EXPECT_EQ(bat.built, 5);  // at least four more
  while (bat.built == 5) out.push_back(pools.Spawn("Opponent", bat, {}, 0));
  EXPECT_EQ(out.size(), 6u);
  // Five were out when the sixth was asked for. A quarter of five is one, below the minimum of
  // four, so four are added: 5 + 4 = 9.
  EXPECT_EQ(bat.built, 9);
  while (out.size() < 40) out.push_back(pools.Spawn("Opponent", bat, {}, 0));
  const int before = bat.built;
  while (bat.built == before) out.push_back(pools.Spawn("Opponent", bat, {}, 0));
  // The last spawn set off the growth, so one fewer than out.size() were out at that moment. With
  // 41 entries that is 40 / 4 = 10 new instances.
  EXPECT_EQ(bat.built - before, static_cast<int>(out.size() - 1) / 4);
  for (Entity* e : out) EXPECT_TRUE(pools.IsSpawned(*e));
}

TEST_F(Pools, ReferencesTakenWhileSpawnedStopResolvingAfterDespawn) {
  Entity* e = pools.Spawn("Bullet", bat, {}, 0);
  EntityRef root = e->ref();
  EntityRef shadow = e->transform().GetChild(0).entity().ref();
  pools.Despawn(*e);
  EXPECT_EQ(world.Resolve(root), nullptr);
  EXPECT_EQ(world.Resolve(shadow), nullptr);
  pools.Spawn("Bullet", bat, {}, 0);
  // The entity is in use again, but a reference from its earlier life must not reach the new one.
  EXPECT_EQ(world.Resolve(root), nullptr);
}

TEST_F(Pools, SpawnUnderAParentUsesWorldPositionAndDespawnTakesItBack) {
  Entity* hero = world.CreateEntity("Hero");
  hero->transform().SetPosition({10, 0, 0});
  Entity* e = pools.Spawn("Bullet", bat, {12, 1, 0}, 0, &hero->transform());
  EXPECT_EQ(e->transform().parent(), &hero->transform());
  // The given position is in world space: (12, 1) under a hero at (10, 0) becomes (2, 1) locally.
  EXPECT_EQ(e->transform().localPosition(), Vec3(2, 1, 0));
  pools.Despawn(*e);
  EXPECT_EQ(hero->transform().childCount(), 0);
}

TEST_F(Pools, DespawningWhatIsNotSpawnedIsIgnoredWithAWarning) {
  LogCapture log;
  Entity* plain = world.CreateEntity("Rock");
  pools.Despawn(*plain);
  Entity* e = pools.Spawn("Bullet", bat, {}, 0);
  pools.Despawn(*e);
  // Drops the notices of the one valid despawn, so what is checked below comes from the ignored
  // calls.
  g_notices.clear();
  pools.Despawn(*e);
  pools.Despawn(*e, 1.0f);
  // The plain entity, the repeated despawn and the delayed one are counted. The delayed call is
  // refused at once, without waiting for its second to pass.
  EXPECT_EQ(log.Count("Despawn ignored, not a spawned instance"), 3);
  EXPECT_TRUE(g_notices.empty());
}

TEST_F(Pools, DelayedDespawnRunsOnGameTime) {
  Entity* e = pools.Spawn("Effect", bat, {}, 0);
  pools.Despawn(*e, 0.5f);
  Advance(0.45);
  EXPECT_TRUE(pools.IsSpawned(*e));
  // With the scale at 0 the next second adds no game time. The total goes from 0.45 to 0.55 in the
  // last step, past the 0.5 delay.
  world.clock().timeScale = 0;
  Advance(1.0);
  EXPECT_TRUE(pools.IsSpawned(*e));
  world.clock().timeScale = 1;
  Advance(0.1);
  EXPECT_FALSE(pools.IsSpawned(*e));
}

TEST_F(Pools, DelayedDespawnIsDroppedWhenTheInstanceComesBackMeanwhile) {
  Entity* e = pools.Spawn("Effect", bat, {}, 0);
  pools.Despawn(*e, 0.5f);
  Advance(0.2);
  // Ends the first life before its timer is due. The timer would run out at 0.5, well within the
  // time advanced below, and must not take away the second life.
  pools.Despawn(*e);
  Entity* again = pools.Spawn("Effect", bat, {}, 0);
  ASSERT_EQ(again, e);
  Advance(1.0);
  EXPECT_TRUE(pools.IsSpawned(*again));
}

TEST_F(Pools, DestroyedInstancesAreForgottenIncludingBySceneLoads) {
  world.scenes().Register("Arena", [](World&) {});
  Entity* kept = pools.Spawn("Opponent", bat, {}, 0);
  kept->SetSurvivesSceneLoad(true);
  Entity* gone = pools.Spawn("Opponent", bat, {}, 0);
  Entity* idle = pools.Spawn("Opponent", slime, {}, 0);
  pools.Despawn(*idle);
  // Leaves a timer running on an instance that the scene load destroys; the 1.5 seconds advanced
  // later must pass without it acting on the lost entity.
  pools.Despawn(*gone, 1.0f);

  world.scenes().LoadScene("Arena");
  EXPECT_EQ(pools.Spawned("Opponent"), (std::vector<Entity*>{kept}));
  // The idle instances went with the old scene, so the pool may not keep them for reuse, and the
  // next slime has to be built anew.
  EXPECT_EQ(pools.Get("Opponent").idleCount(), 0);
  Advance(1.5);

  pools.Despawn(*kept);
  const int built = slime.built;
  Entity* fresh = pools.Spawn("Opponent", slime, {}, 0);
  EXPECT_GT(slime.built, built);
  EXPECT_TRUE(fresh->activeInHierarchy());
}

TEST_F(Pools, ReleasedInstancesLiveOnOutsideThePool) {
  Entity* e = pools.Spawn("Bullet", bat, {}, 0);
  // Release takes the instance out of the pool's care without despawning it: it stays active, and
  // the caller destroys it.
  pools.Get("Bullet").Release(*e);
  EXPECT_TRUE(pools.Spawned("Bullet").empty());
  EXPECT_FALSE(pools.IsSpawned(*e));
  EXPECT_TRUE(e->activeInHierarchy());
  world.Destroy(e);
  EXPECT_EQ(pools.Get("Bullet").idleCount(), 0);
}

}  // namespace
}  // namespace engine
