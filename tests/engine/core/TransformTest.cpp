/*
 * Checks transforms against positions worked out by hand, then how scenes load and what they
 * destroy. A transform stores local values and derives its world values through its parents; the
 * tests mix reads and moves so that a kept world value which missed a change would show. Scenes
 * are registered as builder functions and loaded by name: at once outside a frame, at the frame's
 * end from inside one, or on a later frame when loaded asynchronously.
 */
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

class Transforms : public testing::TestWorld {};

// The margin absorbs the rounding of sine and cosine: a turn by 90 degrees does not give exact
// zeros.
void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(Transforms, ChildFollowsParentPositionRotationAndScale) {
  Entity* parent = world.CreateEntity("hero");
  Entity* child = world.CreateEntity("weapon", parent);
  parent->transform().SetPosition({2, 1, 0});
  parent->transform().SetLocalRotation(90);
  parent->transform().SetLocalScale({2, 2, 1});
  child->transform().SetLocalPosition({1, 0, 0});
  // Scale comes first, then rotation, then position: (1, 0) doubles to (2, 0), turns to (0, 2) and
  // moves by (2, 1) to (2, 3).
  ExpectNear(child->transform().position(), {2, 3, 0});
  EXPECT_NEAR(child->transform().rotation(), 90, 1e-4f);
  ExpectNear(child->transform().lossyScale(), {2, 2, 1});

  // The same steps backwards: (0, 1) less (2, 1) is (-2, 0), turned back by 90 degrees it is (0,
  // 2), and halved (0, 1).
  child->transform().SetPosition({0, 1, 0});
  ExpectNear(child->transform().localPosition(), {0, 1, 0});
}

TEST_F(Transforms, AxesAndPointingTheRightAxis) {
  Transform& t = world.CreateEntity("shot")->transform();
  // The length of 2 plays no part; the direction alone sets the angle.
  t.SetRight({0, -2});
  EXPECT_NEAR(t.rotation(), -90, 1e-4f);
  EXPECT_NEAR(t.right().x, 0, 1e-5f);
  EXPECT_NEAR(t.right().y, -1, 1e-5f);
  EXPECT_NEAR(t.up().x, 1, 1e-5f);
  EXPECT_NEAR(t.up().y, 0, 1e-5f);
  t.SetRight({0, 0});  // no direction: unchanged
  EXPECT_NEAR(t.rotation(), -90, 1e-4f);
}

TEST_F(Transforms, ReparentingKeepsTheWorldPlaceAndFollowsActivity) {
  Entity* a = world.CreateEntity("a");
  Entity* b = world.CreateEntity("b");
  a->transform().SetPosition({5, 0, 0});
  b->transform().SetPosition({1, 1, 0});
  b->SetActive(false);
  // By default the world place is kept, so the local one becomes (5, 0) less (1, 1), that is (4,
  // -1). The new parent is inactive, which makes this entity inactive too until it is detached.
  a->transform().SetParent(&b->transform());
  ExpectNear(a->transform().position(), {5, 0, 0});
  ExpectNear(a->transform().localPosition(), {4, -1, 0});
  EXPECT_FALSE(a->activeInHierarchy());
  a->transform().SetParent(nullptr);
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_EQ(b->transform().childCount(), 0);
}

// World values are kept between reads: every kind of move above a
// transform must reach it, however deep, and what it kept must equal what a
// fresh tree placed the same way works out.
TEST_F(Transforms, WorldValuesFollowEveryMoveAboveThem) {
  Entity* hero = world.CreateEntity("hero");
  Entity* arm = world.CreateEntity("arm", hero);
  Entity* blade = world.CreateEntity("blade", arm);
  Entity* other = world.CreateEntity("other");
  arm->transform().SetLocalPosition({1, 0, 0});
  blade->transform().SetLocalPosition({0, 2, 1});
  // Reading here makes the blade work out and keep its world values, so the moves that follow have
  // something stale to replace.
  ExpectNear(blade->transform().position(), {1, 2, 1});

  hero->transform().SetPosition({10, 0, 0});
  ExpectNear(blade->transform().position(), {11, 2, 1});
  arm->transform().SetLocalRotation(90);
  // The arm stands at (11, 0), and its turn swings the blade's offset from (0, 2) to (-2, 0).
  ExpectNear(blade->transform().position(), {9, 0, 1});
  EXPECT_NEAR(blade->transform().rotation(), 90, 1e-4f);
  hero->transform().SetLocalScale({2, 2, 1});
  // The hero's scale doubles both offsets: the arm moves to (12, 0) and the blade hangs 4 to its
  // left.
  ExpectNear(blade->transform().position(), {8, 0, 1});
  ExpectNear(blade->transform().lossyScale(), {2, 2, 1});
  other->transform().SetPosition({0, -5, 0});
  // With false the local values stay and the world place changes: (0, 2, 1) under (0, -5, 0) gives
  // (0, -3, 1).
  blade->transform().SetParent(&other->transform(), false);
  ExpectNear(blade->transform().position(), {0, -3, 1});
  ExpectNear(blade->transform().lossyScale(), {1, 1, 1});
  blade->transform().SetParent(&arm->transform(), false);
  // Uneven numbers leave rounding in the results, so the exact comparison below means something.
  hero->transform().SetRotation(30.5f);
  arm->transform().SetPosition({3.25f, -1.5f, 0});

  Entity* hero2 = world.CreateEntity("hero2");
  Entity* arm2 = world.CreateEntity("arm2", hero2);
  Entity* blade2 = world.CreateEntity("blade2", arm2);
  // Local values are copied, since they are what a transform stores; the second tree then derives
  // its world values from nothing older.
  for (auto [from, to] : {std::pair{hero, hero2}, {arm, arm2}, {blade, blade2}}) {
    to->transform().SetLocalPosition(from->transform().localPosition());
    to->transform().SetLocalRotation(from->transform().localRotation());
    to->transform().SetLocalScale(from->transform().localScale());
  }
  const Vec3 kept = blade->transform().position(), fresh = blade2->transform().position();
  // Exact equality on purpose: a kept value has to come from the same arithmetic as a fresh one.
  EXPECT_EQ(kept.x, fresh.x);
  EXPECT_EQ(kept.y, fresh.y);
  EXPECT_EQ(kept.z, fresh.z);
  EXPECT_EQ(blade->transform().rotation(), blade2->transform().rotation());
  ExpectNear(arm->transform().position(), {3.25f, -1.5f, 0});
}

// A move above reaches the children whether they were read since the last
// one or not: a crowd's sprites are read once a frame, their roots moved more.
TEST_F(Transforms, ChildrenReadOrNotFollowEveryMove) {
  Entity* monster = world.CreateEntity("monster");
  Entity* body = world.CreateEntity("body", monster);
  Entity* shadow = world.CreateEntity("shadow", monster);
  Entity* eye = world.CreateEntity("eye", shadow);
  body->transform().SetLocalPosition({1, 0, 0});
  shadow->transform().SetLocalPosition({0, 1, 0});
  eye->transform().SetLocalPosition({0, 0, 1});
  ExpectNear(body->transform().position(), {1, 0, 0});  // only the body is worked out

  monster->transform().SetPosition({5, 0, 0});
  // The eye sits two levels down and has not been read yet, unlike the body.
  ExpectNear(eye->transform().position(), {5, 1, 1});
  monster->transform().SetPosition({6, 0, 0});
  monster->transform().SetPosition({7, 0, 0});  // twice with nothing read between
  ExpectNear(body->transform().position(), {8, 0, 0});
  ExpectNear(eye->transform().position(), {7, 1, 1});
  // A move in the middle of the tree: the eye below must follow it, though the monster above
  // stayed put.
  shadow->transform().SetLocalPosition({0, 2, 0});
  ExpectNear(shadow->transform().position(), {7, 2, 0});
  monster->transform().SetLocalRotation(90);
  // The shadow's offset (0, 2) turns to (-2, 0), which puts the eye at x = 7 - 2 = 5.
  ExpectNear(eye->transform().position(), {5, 0, 1});
  ExpectNear(body->transform().position(), {7, 1, 0});
}

TEST_F(Transforms, FindsDescendantsByPath) {
  Entity* root = world.CreateEntity("hero");
  Entity* body = world.CreateEntity("Body", root);
  Entity* hand = world.CreateEntity("Hand", body);
  EXPECT_EQ(root->transform().Find("Body/Hand"), &hand->transform());
  // The first part of the path matches, but a partial match must not be returned.
  EXPECT_EQ(root->transform().Find("Body/Foot"), nullptr);
  EXPECT_TRUE(hand->transform().IsChildOf(root->transform()));
}

class Scenes : public testing::TestWorld {};

TEST_F(Scenes, LoadingDestroysTheSceneButKeepsSurvivors) {
  int builtHome = 0;
  world.scenes().Register("Home", [&](World& w) {
    ++builtHome;
    w.CreateEntity("home ui");
  });
  world.scenes().Register("GamePlay", [](World& w) { w.CreateEntity("arena"); });
  world.scenes().LoadScene("Home");
  Entity* service = world.CreateEntity("sound");
  service->SetSurvivesSceneLoad(true);
  // Not marked itself; it survives the load because its parent is.
  Entity* child = world.CreateEntity("channel", service);
  // Had the child been destroyed, its pointer would dangle, while a ref can still be checked.
  EntityRef childRef = child->ref();

  world.scenes().LoadScene("GamePlay");
  EXPECT_EQ(world.scenes().activeScene(), "GamePlay");
  EXPECT_EQ(world.FindByName("home ui"), nullptr);
  EXPECT_NE(world.FindByName("arena"), nullptr);
  EXPECT_NE(world.Resolve(childRef), nullptr);
  EXPECT_EQ(builtHome, 1);
}

TEST_F(Scenes, AsyncLoadCompletesOnALaterFrame) {
  world.scenes().Register("Home", [](World& w) { w.CreateEntity("home ui"); });
  auto load = world.scenes().LoadSceneAsync("Home");
  bool notified = false;
  // Set after the load was requested, which is early enough because nothing completes before a
  // later frame.
  load->completed = [&] { notified = true; };
  world.Frame(0.016);
  EXPECT_FALSE(load->isDone);
  world.Frame(0.016);
  EXPECT_TRUE(load->isDone);
  EXPECT_TRUE(notified);
  EXPECT_NE(world.FindByName("home ui"), nullptr);
}

TEST_F(Scenes, LoadInsideAFrameHappensAtItsEnd) {
  world.scenes().Register("GamePlay", [](World& w) { w.CreateEntity("arena"); });
  struct Loader : Component {
    void Update() override {
      world().scenes().LoadScene("GamePlay");
      sawArena = world().FindByName("arena") != nullptr;
    }
    // Starts as true so that the test also fails if Update did not run.
    bool sawArena = true;
  };
  auto* loader = world.CreateEntity("loader")->AddComponent<Loader>();
  // Without this the load would destroy the loader along with the old scene, and the test could
  // not read its flag.
  loader->entity().SetSurvivesSceneLoad(true);
  world.Frame(0.016);
  EXPECT_FALSE(loader->sawArena);
  EXPECT_NE(world.FindByName("arena"), nullptr);
}

TEST_F(Scenes, UnknownSceneIsReported) {
  LogCapture log;
  // An unknown name ends in a log message that contains it, not in an exception.
  world.scenes().LoadScene("Nowhere");
  EXPECT_TRUE(log.Contains("Scene is not registered: Nowhere"));
}

}  // namespace
}  // namespace engine
