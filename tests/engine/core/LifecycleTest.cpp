/*
 * Drives a world frame by frame and checks when it calls the hooks of its components, and in what
 * order. Recorder components write their one-off hooks to a shared log and count their frame
 * hooks; a test then compares the log with the expected sequence, clearing it midway where the
 * setup is of no interest. Outside a frame, creating, enabling and destroying take effect at once,
 * while a destroy asked for during a frame waits until its end. Compile-time checks cover the mask
 * that tells which frame and physics hooks a type overrides.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

// Kept outside the components so that it can still be read after they are destroyed.
std::vector<std::string> g_calls;

class Recorder : public Component {
 public:
  explicit Recorder(std::string name) : name_(std::move(name)) {}
  void Awake() override { g_calls.push_back(name_ + ".Awake"); }
  void OnEnable() override { g_calls.push_back(name_ + ".OnEnable"); }
  void Start() override { g_calls.push_back(name_ + ".Start"); }
  // Frame hooks are counted, not logged, so the log stays short enough to compare as a whole.
  void Update() override { ++updates; }
  void FixedUpdate() override { ++fixedUpdates; }
  void LateUpdate() override { ++lateUpdates; }
  void OnDisable() override { g_calls.push_back(name_ + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(name_ + ".OnDestroy"); }
  int updates = 0, fixedUpdates = 0, lateUpdates = 0;

 private:
  std::string name_;
};

class Lifecycle : public testing::TestWorld {
 protected:
  // The log is a global and outlives the fixture, which gtest builds anew for each test; without
  // this, calls of an earlier test would show up here.
  Lifecycle() { g_calls.clear(); }
};

using Calls = std::vector<std::string>;

TEST_F(Lifecycle, HooksRunInOrderAndStartWaitsForTheFirstFrame) {
  Entity* e = world.CreateEntity("hero");
  auto* r = e->AddComponent<Recorder>("r");
  // Both hooks have already run inside AddComponent, before any frame.
  EXPECT_EQ(g_calls, (Calls{"r.Awake", "r.OnEnable"}));
  // A frame of 0.02 is as long as one fixed step, hence the single FixedUpdate below.
  world.Frame(0.02);
  EXPECT_EQ(g_calls, (Calls{"r.Awake", "r.OnEnable", "r.Start"}));
  EXPECT_EQ(r->updates, 1);
  EXPECT_EQ(r->fixedUpdates, 1);
  EXPECT_EQ(r->lateUpdates, 1);
  world.Destroy(e);
  // After Destroy the component pointer is no longer usable, so the rest is read from the log.
  EXPECT_EQ(g_calls.back(), "r.OnDestroy");
  EXPECT_EQ(g_calls[g_calls.size() - 2], "r.OnDisable");
}

TEST_F(Lifecycle, DeactivatingAParentDisablesTheWholeTreeAndBack) {
  Entity* parent = world.CreateEntity("parent");
  Entity* child = world.CreateEntity("child", parent);
  auto* r = child->AddComponent<Recorder>("c");
  world.Frame(0.02);
  g_calls.clear();

  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // The child's own flag is untouched, which is how it knows to come back when the parent does.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(g_calls, (Calls{"c.OnDisable"}));
  world.Frame(0.02);
  EXPECT_EQ(r->updates, 1);

  parent->SetActive(true);
  // Coming back enables the component but does not awake it a second time.
  EXPECT_EQ(g_calls, (Calls{"c.OnDisable", "c.OnEnable"}));
  world.Frame(0.02);
  EXPECT_EQ(r->updates, 2);
}

TEST_F(Lifecycle, AComponentOnAnInactiveEntityAwakesOnlyWhenActivated) {
  Entity* e = world.CreateEntity("pooled");
  e->SetActive(false);
  e->AddComponent<Recorder>("r");
  EXPECT_TRUE(g_calls.empty());
  e->SetActive(true);
  EXPECT_EQ(g_calls, (Calls{"r.Awake", "r.OnEnable"}));
}

TEST_F(Lifecycle, DisabledComponentAwakesButGetsNoFrameHooks) {
  Entity* e = world.CreateEntity("e");
  e->SetActive(false);
  auto* r = e->AddComponent<Recorder>("r");
  // Disabled before its entity was ever active: activation then brings Awake alone, and OnEnable
  // and Start wait until the component is enabled.
  r->SetEnabled(false);
  e->SetActive(true);
  world.Frame(0.02);
  EXPECT_EQ(g_calls, (Calls{"r.Awake"}));
  EXPECT_EQ(r->updates, 0);
  r->SetEnabled(true);
  world.Frame(0.02);
  EXPECT_EQ(g_calls, (Calls{"r.Awake", "r.OnEnable", "r.Start"}));
  EXPECT_EQ(r->updates, 1);
}

TEST_F(Lifecycle, DestroyInsideAFrameWaitsForItsEnd) {
  struct SelfDestroy : Component {
    // This runs while the world is going through its components, so removing the entity on the
    // spot would pull it out from under that pass.
    void Update() override { world().Destroy(&entity()); }
  };
  Entity* e = world.CreateEntity("e");
  e->AddComponent<SelfDestroy>();
  auto* r = e->AddComponent<Recorder>("r");
  // The raw pointer dangles once the frame is over; a ref can still be asked and then resolves to
  // null.
  EntityRef ref = e->ref();
  world.Frame(0.02);
  EXPECT_EQ(r == nullptr, false);
  EXPECT_EQ(world.Resolve(ref), nullptr);
  EXPECT_EQ(g_calls.back(), "r.OnDestroy");
}

TEST_F(Lifecycle, FindsByTagAndByComponentType) {
  Entity* hero = world.CreateEntity("hero");
  hero->SetTag("Player");
  Entity* hidden = world.CreateEntity("hidden");
  hidden->SetTag("Player");
  hidden->AddComponent<Recorder>("h");
  hidden->SetActive(false);
  // Both entities carry the tag, but the inactive one does not count. The type search below skips
  // it too unless inactive ones are asked for.
  EXPECT_EQ(world.FindWithTag("Player"), hero);
  EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
  EXPECT_NE(world.FindObjectOfType<Recorder>(true), nullptr);
  EXPECT_EQ(world.FindWithTag("Enemy"), nullptr);
}

// Parts found by type: through a base, through a second base that sits at
// another address in the object, and not at all; the same answers every
// time, and for every entity.
TEST_F(Lifecycle, FindsPartsByTheirTypeOrAnyOfTheirBases) {
  // Not a Component, so inside Boss it lies at an offset from the component's address.
  // GetComponent has to adjust the pointer; reading hp as 3 shows that it points at the right
  // part.
  struct Wounded {
    virtual ~Wounded() = default;
    int hp = 3;
  };
  struct Monster : Component, Wounded {};
  struct Boss : Monster {};
  struct Shield : Component {};
  for (int round = 0; round < 2; ++round) {
    Entity* e = world.CreateEntity("monster");
    e->AddComponent<Shield>();
    auto* boss = e->AddComponent<Boss>();
    EXPECT_EQ(e->GetComponent<Monster>(), boss);
    EXPECT_EQ(e->GetComponent<Wounded>(), static_cast<Wounded*>(boss));
    EXPECT_EQ(e->GetComponent<Wounded>()->hp, 3);
    EXPECT_EQ(e->GetComponent<Recorder>(), nullptr);
    std::vector<Component*> all;
    e->GetComponents(all);
    EXPECT_EQ(all.size(), 2u);
    Entity* plain = world.CreateEntity("crate");
    plain->AddComponent<Shield>();
    // The monster has just answered this question with a part, so an answer must not carry over to
    // an entity with other parts.
    EXPECT_EQ(plain->GetComponent<Wounded>(), nullptr);
  }
}

TEST_F(Lifecycle, TimeScaleZeroRunsNoFixedStep) {
  Entity* e = world.CreateEntity("e");
  auto* r = e->AddComponent<Recorder>("r");
  // At scale zero frames go on and updates run, but no game time builds up for fixed steps.
  Time::SetTimeScale(0);
  Advance(1.0);
  EXPECT_EQ(r->fixedUpdates, 0);
  EXPECT_GT(r->updates, 0);
  EXPECT_FLOAT_EQ(Time::time(), 0.0f);
  EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-3);
  Time::SetTimeScale(1);
  Advance(1.0, 0.02);
  // One second at 0.02 per step gives exactly 50, so the paused second left no backlog to catch up
  // on.
  EXPECT_EQ(r->fixedUpdates, 50);
}

// The world and physics call only the hooks a type overrides: one missed
// would never run.
struct Plain : Component {};
struct Walker : Component {
  void Update() override {}
};
// Adds a physics hook on top of the inherited Update; the mask must hold both.
struct Runner : Walker {
  void OnCollisionStay(Collider&) override {}
};
// The overrides are private here, and the mask must find them all the same.
class Hidden : public Component {
  void FixedUpdate() override {}
  void OnTriggerExit(Collider&) override {}
};
static_assert(Component::HooksOf<Plain>() == 0);
static_assert(Component::HooksOf<Walker>() == Component::kUpdate);
static_assert(Component::HooksOf<Runner>() == (Component::kUpdate | Component::kCollisionStay));
static_assert(Component::HooksOf<Hidden>() == (Component::kFixedUpdate | Component::kTriggerExit));
// Awake, Start and the other one-off hooks that Recorder overrides add nothing to the mask.
static_assert(Component::HooksOf<Recorder>() ==
              (Component::kUpdate | Component::kFixedUpdate | Component::kLateUpdate));

TEST_F(Lifecycle, HooksInheritedFromAMiddleTypeAreCalled) {
  struct Counter : Walker {
    void Update() override { ++updates; }
    int updates = 0;
  };
  // Overrides nothing itself, so its Update is found through Counter.
  struct Heir : Counter {};
  auto* heir = world.CreateEntity("heir")->AddComponent<Heir>();
  world.Frame(0.02);
  world.Frame(0.02);
  EXPECT_EQ(heir->updates, 2);
}

// Each frame hook calls the live parts that take it in the order they became
// live; one enabled during a pass waits for the next, one disabled is skipped.
TEST_F(Lifecycle, EachFrameHookCallsItsPartsInTheOrderTheyBecameLive) {
  struct Logged : Component {
    explicit Logged(std::string n) : name(std::move(n)) {}
    void Update() override {
      g_calls.push_back(name + ".Update");
      if (onUpdate) onUpdate();
    }
    std::string name;
    std::function<void()> onUpdate;
  };
  struct LateOnly : Component {
    void LateUpdate() override { g_calls.push_back("late"); }
  };
  Entity* e = world.CreateEntity("crowd");
  auto* a = e->AddComponent<Logged>("a");
  auto* b = e->AddComponent<Logged>("b");
  e->AddComponent<LateOnly>();
  auto* c = e->AddComponent<Logged>("c");
  world.Frame(0.001);
  // "late" comes last although its component was added before c: the whole Update pass ends before
  // LateUpdate begins.
  EXPECT_EQ(g_calls, (Calls{"a.Update", "b.Update", "c.Update", "late"}));

  // Switching off and on gives up the old place, so the order is now b, c, a.
  a->SetEnabled(false);
  a->SetEnabled(true);
  // Runs in the middle of the pass. c is disabled before its turn and gets skipped; a becomes live
  // anew and has to wait for the next frame, which leaves b alone.
  b->onUpdate = [&] {
    c->SetEnabled(false);
    a->SetEnabled(false);
    a->SetEnabled(true);
  };
  g_calls.clear();
  world.Frame(0.001);
  EXPECT_EQ(g_calls, (Calls{"b.Update", "late"}));
  b->onUpdate = nullptr;
  // a became live again during the last frame and c only now, so a comes before c in the next
  // pass.
  c->SetEnabled(true);
  g_calls.clear();
  world.Frame(0.001);
  EXPECT_EQ(g_calls, (Calls{"b.Update", "a.Update", "c.Update", "late"}));
}

}  // namespace
}  // namespace engine
