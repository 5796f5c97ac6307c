#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

class Transforms : public testing::TestWorld {};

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
  ExpectNear(child->transform().position(), {2, 3, 0});
  EXPECT_NEAR(child->transform().rotation(), 90, 1e-4f);
  ExpectNear(child->transform().lossyScale(), {2, 2, 1});

  child->transform().SetPosition({0, 1, 0});
  ExpectNear(child->transform().localPosition(), {0, 1, 0});
}

TEST_F(Transforms, AxesAndPointingTheRightAxis) {
  Transform& t = world.CreateEntity("shot")->transform();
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
  a->transform().SetParent(&b->transform());
  ExpectNear(a->transform().position(), {5, 0, 0});
  ExpectNear(a->transform().localPosition(), {4, -1, 0});
  EXPECT_FALSE(a->activeInHierarchy());
  a->transform().SetParent(nullptr);
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_EQ(b->transform().childCount(), 0);
}

TEST_F(Transforms, FindsDescendantsByPath) {
  Entity* root = world.CreateEntity("hero");
  Entity* body = world.CreateEntity("Body", root);
  Entity* hand = world.CreateEntity("Hand", body);
  EXPECT_EQ(root->transform().Find("Body/Hand"), &hand->transform());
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
  Entity* child = world.CreateEntity("channel", service);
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
    bool sawArena = true;
  };
  auto* loader = world.CreateEntity("loader")->AddComponent<Loader>();
  loader->entity().SetSurvivesSceneLoad(true);
  world.Frame(0.016);
  EXPECT_FALSE(loader->sawArena);
  EXPECT_NE(world.FindByName("arena"), nullptr);
}

TEST_F(Scenes, UnknownSceneIsReported) {
  LogCapture log;
  world.scenes().LoadScene("Nowhere");
  EXPECT_TRUE(log.Contains("Scene is not registered: Nowhere"));
}

}  // namespace
}  // namespace engine
