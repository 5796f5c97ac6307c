/*
 * Checks which contact notices PhysicsWorld sends, to whom and in what order. Tests place circles
 * on named layers, run fixed steps and compare the text that ContactRecorder components collected.
 * A contact begins with an enter, goes on with stays and ends with an exit when the shapes part;
 * switching off, destroying or muting a side ends it without a notice. The layer matrix decides
 * which pairs meet, and callback masks decide which side is told.
 */
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/ContactRecorder.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

using Notices = std::vector<std::string>;

class PhysicsContactNotices : public testing::TestWorld {
 protected:
  // Layer names resolve through this table, so it must be loaded before Circle is called. It is
  // shared static state, and the destructor resets it so that other tests do not inherit it.
  PhysicsContactNotices() { Layers::Load(SWARMBREAK_CONTENT_DIR "/physics/layers.json"); }
  ~PhysicsContactNotices() override { Layers::Reset(); }

  // Adds no Rigidbody2D: a test that wants a body adds one itself, and otherwise the circle is a
  // bare collider.
  Entity* Circle(const char* name, Vec2 at, float radius, bool trigger, const char* layer = "Default") {
    Entity* e = world.CreateEntity(name);
    e->transform().SetPosition2D(at);
    e->SetLayer(Layers::NameToLayer(layer));
    auto* c = e->AddComponent<CircleCollider2D>();
    c->SetRadius(radius);
    c->SetTrigger(trigger);
    return e;
  }
  // One fixed step per call.
  void Step() { world.Frame(0.02); }
};

TEST_F(PhysicsContactNotices, TriggerEntersStaysAndExitsAsTheShotCrosses) {
  Entity* monster = Circle("monster", {0, 0}, 0.25f, false, "Enemy");
  monster->AddComponent<Rigidbody2D>();
  auto* seen = monster->AddComponent<testing::ContactRecorder>();
  Entity* shot = Circle("shot", {-2, 0}, 0.1f, true, "PlayerBullet");
  auto* shotSeen = shot->AddComponent<testing::ContactRecorder>();

  // The radii add up to 0.35, so the circles touch at -0.2, 0 and 0.2: an enter and two stays. The
  // first 2.0 brings the exit and the second brings nothing, which shows that the exit comes once.
  for (float x : {-2.0f, -0.2f, 0.0f, 0.2f, 2.0f, 2.0f}) {
    shot->transform().SetPosition2D({x, 0});
    Step();
  }
  EXPECT_EQ(seen->notices, (Notices{"TriggerEnter shot", "TriggerStay shot", "TriggerStay shot", "TriggerExit shot"}));
  EXPECT_EQ(shotSeen->notices,
            (Notices{"TriggerEnter monster", "TriggerStay monster", "TriggerStay monster", "TriggerExit monster"}));
}

TEST_F(PhysicsContactNotices, SolidBodiesReportCollisionEnterThenStay) {
  Entity* hero = Circle("hero", {0, 0}, 0.3f, false, "Player");
  hero->AddComponent<Rigidbody2D>();
  auto* seen = hero->AddComponent<testing::ContactRecorder>();
  Entity* monster = Circle("monster", {0.5f, 0}, 0.25f, false, "Enemy");
  monster->AddComponent<Rigidbody2D>();
  // At 0.5 apart the circles overlap, as their radii add up to 0.55. The step pushes them apart,
  // so without the reset the later steps might find no contact to report.
  for (int i = 0; i < 3; ++i) {
    // The monster keeps walking into the hero, as monsters do.
    monster->transform().SetPosition2D({0.5f, 0});
    Step();
  }
  EXPECT_EQ(seen->notices, (Notices{"CollisionEnter monster", "CollisionStay monster", "CollisionStay monster"}));
}

TEST_F(PhysicsContactNotices, SwitchedOffColliderIsForgottenAndReEntersWhenSwitchedOnOverlapping) {
  Entity* monster = Circle("monster", {0, 0}, 0.25f, true, "Enemy");
  monster->AddComponent<Rigidbody2D>();
  auto* seen = monster->AddComponent<testing::ContactRecorder>();
  Entity* area = Circle("area", {0.1f, 0}, 0.5f, true, "PlayerBullet");
  auto* areaCollider = area->GetComponent<CircleCollider2D>();

  Step();
  // The next two steps bring neither a stay nor an exit, and switching on again brings the second
  // enter.
  areaCollider->SetEnabled(false);
  Step();
  Step();
  areaCollider->SetEnabled(true);
  Step();
  // The same for a collider switched off and on between two steps, and for
  // a whole entity deactivated: no exit, a fresh enter.
  areaCollider->SetEnabled(false);
  // No step runs while the collider is off, yet the contact still starts over with the third enter
  // instead of a stay.
  areaCollider->SetEnabled(true);
  Step();
  area->SetActive(false);
  Step();
  area->SetActive(true);
  Step();
  // Four enters from four separate beginnings; a stay or an exit anywhere would break the match.
  EXPECT_EQ(seen->notices,
            (Notices{"TriggerEnter area", "TriggerEnter area", "TriggerEnter area", "TriggerEnter area"}));
}

TEST_F(PhysicsContactNotices, BodySwitchedOffTakesItsCollidersOutOfPlay) {
  Entity* monster = Circle("monster", {0, 0}, 0.25f, false, "Enemy");
  auto* body = monster->AddComponent<Rigidbody2D>();
  Entity* shot = Circle("shot", {0, 0}, 0.1f, true, "PlayerBullet");
  auto* seen = shot->AddComponent<testing::ContactRecorder>();
  Step();
  // The monster's collider itself stays enabled. It must drop out with its body and not live on as
  // a collider without one.
  body->SetSimulated(false);
  Step();
  body->SetSimulated(true);
  Step();
  // Disabling the component works like SetSimulated(false), so the last step adds nothing to the
  // two enters.
  body->SetEnabled(false);
  Step();
  EXPECT_EQ(seen->notices, (Notices{"TriggerEnter monster", "TriggerEnter monster"}));
}

TEST_F(PhysicsContactNotices, BodySwitchedBackOnStartsItsChildCollidersOver) {
  Entity* monster = world.CreateEntity("monster");
  auto* body = monster->AddComponent<Rigidbody2D>();
  Entity* tail = Circle("tail", {2, 0}, 0.25f, false, "Enemy");
  tail->transform().SetParent(&monster->transform());
  Entity* shot = Circle("shot", {2, 0}, 0.1f, true, "PlayerBullet");
  auto* seen = shot->AddComponent<testing::ContactRecorder>();
  Step();
  Step();
  // Off and on without a step between them, and on the body alone: the collider on the child must
  // still start over, so the third notice is an enter and not a stay.
  body->SetSimulated(false);
  body->SetSimulated(true);
  Step();
  EXPECT_EQ(seen->notices, (Notices{"TriggerEnter tail", "TriggerStay tail", "TriggerEnter tail"}));
}

TEST_F(PhysicsContactNotices, ContactsReachTheColliderEntityAndItsBodyEntity) {
  Entity* hero = world.CreateEntity("hero");
  // The hero has a body but no collider of its own, so what it hears can only come through the
  // collector below it.
  hero->AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
  auto* heroSeen = hero->AddComponent<testing::ContactRecorder>();
  Entity* collector = Circle("collector", {0, 0}, 1.0f, true, "CollectorS");
  collector->transform().SetParent(&hero->transform());
  auto* collectorSeen = collector->AddComponent<testing::ContactRecorder>();
  Entity* gem = Circle("gem", {0.5f, 0}, 0.1f, true, "Collector");

  Step();
  EXPECT_EQ(collectorSeen->notices, (Notices{"TriggerEnter gem"}));
  EXPECT_EQ(heroSeen->notices, (Notices{"TriggerEnter gem"}));
  // The collider finds its body on the parent, which is why both entities were told.
  EXPECT_EQ(collector->GetComponent<CircleCollider2D>()->attachedRigidbody(), hero->GetComponent<Rigidbody2D>());
  (void)gem;
}

TEST_F(PhysicsContactNotices, TheLayerMatrixDecidesWhichPairsMeet) {
  struct Case {
    const char* a;
    const char* b;
    bool meet;
  };
  const Case cases[] = {
      {"PlayerBullet", "Enemy", true},  {"PlayerBullet", "Player", false}, {"EnemyBullet", "Player", true},
      {"EnemyBullet", "Enemy", false},  {"Collector", "CollectorS", true}, {"Collector", "Player", false},
      {"EnemyBullet", "Wall", true},    {"UI", "Default", false},
  };
  for (const Case& c : cases) {
    // Both circles sit on the same point and overlap fully, so the layers alone decide the
    // outcome. Neither has a body, and two bare triggers still meet.
    Entity* a = Circle("a", {0, 0}, 0.5f, true, c.a);
    auto* seen = a->AddComponent<testing::ContactRecorder>();
    Entity* b = Circle("b", {0, 0}, 0.5f, true, c.b);
    Step();
    EXPECT_EQ(!seen->notices.empty(), c.meet) << c.a << " with " << c.b;
    // Later pairs use the same point, where leftover circles could send a notice that belongs to
    // another case.
    world.Destroy(a);
    world.Destroy(b);
  }
}

TEST_F(PhysicsContactNotices, BothSidesHearOfAContactInWhichOneSwitchesItselfOff) {
  // A pick-up switches off on its first contact: that collector still hears
  // of it, the second collector touching it in the same step does not.
  class TakeOnce : public Component {
   public:
    // Runs while the step's notices are still being handed out, so it changes who may still be
    // told in that same step.
    void OnTriggerEnter(Collider&) override { entity().SetActive(false); }
  };
  Entity* gem = Circle("gem", {0, 0}, 0.1f, true, "Collector");
  gem->AddComponent<TakeOnce>();
  Entity* first = Circle("first", {0.05f, 0}, 1.0f, true, "CollectorS");
  auto* firstSeen = first->AddComponent<testing::ContactRecorder>();
  Entity* second = Circle("second", {-0.05f, 0}, 1.0f, true, "CollectorS");
  auto* secondSeen = second->AddComponent<testing::ContactRecorder>();
  Step();
  // A second step shows that nothing follows later, neither a stay for the first collector nor a
  // late enter for the second.
  Step();
  EXPECT_EQ(firstSeen->notices, (Notices{"TriggerEnter gem"}));
  EXPECT_TRUE(secondSeen->notices.empty());
  EXPECT_FALSE(gem->activeSelf());
}

TEST_F(PhysicsContactNotices, AShotDestroyingItselfInItsHookIsNeverNamedAgain) {
  class Burst : public Component {
   public:
    // The entity is gone as soon as this returns, in the middle of handing out notices, so the
    // contacts still waiting to be told must not refer to it. The test does not use shot again
    // either.
    void OnTriggerEnter(Collider&) override { world().DestroyImmediate(&entity()); }
  };
  Entity* shot = Circle("shot", {0, 0}, 0.1f, true, "PlayerBullet");
  shot->AddComponent<Burst>();
  Entity* monster = Circle("monster", {0, 0}, 0.25f, false, "Enemy");
  monster->AddComponent<Rigidbody2D>();
  auto* seen = monster->AddComponent<testing::ContactRecorder>();
  Entity* other = Circle("other", {0.05f, 0}, 0.25f, false, "Enemy");
  other->AddComponent<Rigidbody2D>();
  auto* otherSeen = other->AddComponent<testing::ContactRecorder>();
  Step();
  Step();
  // The monster never hears of the shot that burst on it first.
  EXPECT_EQ(seen->notices, (Notices{"CollisionEnter other", "CollisionStay other"}));
  // The shot overlapped this circle too, at 0.05 with radii adding up to 0.35, but it was gone
  // before that contact could be told. The contact between the two monsters is unaffected.
  EXPECT_EQ(otherSeen->notices, (Notices{"CollisionEnter monster", "CollisionStay monster"}));
}

TEST_F(PhysicsContactNotices, ADestroyedEntityEndsItsContactsWithoutNotice) {
  Entity* monster = Circle("monster", {0, 0}, 0.25f, false, "Enemy");
  monster->AddComponent<Rigidbody2D>();
  Entity* shot = Circle("shot", {0, 0}, 0.1f, true, "PlayerBullet");
  auto* seen = shot->AddComponent<testing::ContactRecorder>();
  Step();
  // The shot hears no exit for the destroyed monster. The next one stands on the same spot and
  // must begin with an enter, not carry on the old contact with a stay.
  world.Destroy(monster);
  Step();
  Entity* next = Circle("next", {0, 0}, 0.25f, false, "Enemy");
  next->AddComponent<Rigidbody2D>();
  Step();
  EXPECT_EQ(seen->notices, (Notices{"TriggerEnter monster", "TriggerEnter next"}));
}

// Pick-ups meet only the hero's collector; piled where monsters die they
// stay out of the crowd's own search, and are still found by a wide
// collector and by a small one alike.
TEST_F(PhysicsContactNotices, PickUpsPiledUnderTheCrowdMeetOnlyCollectors) {
  auto recorded = [](Entity* e) { return e->AddComponent<testing::ContactRecorder>(); };
  auto* wide = recorded(Circle("wide", {0, 0}, 1.5f, true, "CollectorS"));
  std::vector<testing::ContactRecorder*> gems, monsters;
  // The gems lie on one point and overlap each other, but their layer does not meet itself, so
  // none of them hears of another.
  for (int i = 0; i < 3; ++i) gems.push_back(recorded(Circle("gem", {0.5f, 0}, 0.1f, true, "Collector")));
  // The monsters are 0.1 apart, so they collide with each other, and both cover the gems without
  // meeting them.
  for (float x : {0.45f, 0.55f}) {
    Entity* monster = Circle("monster", {x, 0}, 0.25f, false, "Enemy");
    monster->AddComponent<Rigidbody2D>();
    monsters.push_back(recorded(monster));
  }
  Step();
  EXPECT_EQ(wide->notices, (Notices{"TriggerEnter gem", "TriggerEnter gem", "TriggerEnter gem"}));
  for (auto* gem : gems) EXPECT_EQ(gem->notices, (Notices{"TriggerEnter wide"}));
  for (auto* monster : monsters) EXPECT_EQ(monster->notices, (Notices{"CollisionEnter monster"}));

  // Added after the gems were already in contact with the wide collector: it gets enters of its
  // own, because contacts are kept per pair.
  auto* small = recorded(Circle("small", {0.5f, 0}, 0.2f, true, "CollectorS"));
  Step();
  EXPECT_EQ(small->notices, (Notices{"TriggerEnter gem", "TriggerEnter gem", "TriggerEnter gem"}));
}

// A crowd's monster hears of the hero and its shots only: its neighbours in
// the crowd are pushed apart but never kept as contacts, and a side whose
// mask leaves the other out is not told even when the other side is.
TEST_F(PhysicsContactNotices, ContactsOnLayersOutsideAMaskAreNeitherToldNorKept) {
  // The mask limits who is told and not who collides: Enemy is missing from it, yet the two
  // monsters below still push each other.
  const uint32_t hearsHeroAndShots = Layers::GetMask({"Player", "PlayerBullet"});
  auto monsterAt = [&](const char* name, float x) {
    Entity* monster = Circle(name, {x, 0}, 0.25f, false, "Enemy");
    monster->AddComponent<Rigidbody2D>();
    monster->GetComponent<CircleCollider2D>()->SetCallbackLayers({hearsHeroAndShots});
    return monster;
  };
  Entity* monster = monsterAt("monster", 0);
  auto* seen = monster->AddComponent<testing::ContactRecorder>();
  // At 0.3 apart with radii adding up to 0.5 the two monsters overlap. The hero, 0.8 away, and the
  // shot, about 0.41 away, are out of this one's reach, so an empty list here means that it was
  // not told of its neighbour.
  Entity* neighbour = monsterAt("neighbour", 0.3f);
  auto* neighbourSeen = neighbour->AddComponent<testing::ContactRecorder>();
  Entity* hero = Circle("hero", {-0.5f, 0}, 0.3f, false, "Player");
  hero->AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
  // The hero touches the monster, but its mask names another layer, so the monster hears of the
  // contact and the hero does not.
  hero->GetComponent<CircleCollider2D>()->SetCallbackLayers({Layers::GetMask({"Item"})});
  auto* heroSeen = hero->AddComponent<testing::ContactRecorder>();
  Circle("shot", {-0.1f, 0.1f}, 0.1f, true, "PlayerBullet");

  Step();
  EXPECT_EQ(seen->notices, (Notices{"TriggerEnter shot", "CollisionEnter hero"}));
  EXPECT_TRUE(neighbourSeen->notices.empty());
  EXPECT_TRUE(heroSeen->notices.empty());
  // The two kept pairs are the monster with the shot and the monster with the hero. The monsters'
  // own contact is not counted, as neither side hears it.
  EXPECT_EQ(world.System<PhysicsWorld>().touchingPairCount(), 2u);
  // Starting 0.3 apart, they must have been pushed most of the way to the 0.5 at which they just
  // touch.
  EXPECT_GT(neighbour->transform().position().x - monster->transform().position().x, 0.45f);
}

// A pair that comes to be heard starts with an enter, as a collider
// switched on does, whether its mask or the other's layer changed; one that
// stops being heard ends without a word.
TEST_F(PhysicsContactNotices, APairThatComesToBeHeardBeginsWithAnEnter) {
  Entity* monster = Circle("monster", {0, 0}, 0.25f, false, "Enemy");
  monster->AddComponent<Rigidbody2D>();
  auto* seen = monster->AddComponent<testing::ContactRecorder>();
  auto* hearing = monster->GetComponent<CircleCollider2D>();
  const auto hears = [&](uint32_t bits) { hearing->SetCallbackLayers({bits}); };
  Entity* shot = Circle("shot", {0, 0}, 0.1f, true, "PlayerBullet");
  // An empty mask keeps the shot from hearing anything, so whether the pair is kept depends on the
  // monster's mask alone.
  shot->GetComponent<CircleCollider2D>()->SetCallbackLayers({0});
  auto* shotSeen = shot->AddComponent<testing::ContactRecorder>();

  hears(Layers::GetMask({"Player"}));
  Step();
  // The circles overlap and their layers meet, but neither side hears the other, so the pair is
  // not kept.
  EXPECT_EQ(world.System<PhysicsWorld>().touchingPairCount(), 0u);
  hears(Layers::GetMask({"Player", "PlayerBullet"}));
  Step();
  Step();
  // Ends the contact as far as the monster is concerned, without an exit although the circles
  // still overlap.
  hears(Layers::GetMask({"Player"}));
  Step();
  // This time the mask stays as it is and the shot moves to a layer that the mask already names.
  shot->SetLayer(Layers::NameToLayer("Player"));
  Step();
  // The enter and the stay come from the two steps with PlayerBullet in the mask, and the last
  // enter from the change of layer. The first step and the one after narrowing the mask add
  // nothing.
  EXPECT_EQ(seen->notices, (Notices{"TriggerEnter shot", "TriggerStay shot", "TriggerEnter shot"}));
  EXPECT_TRUE(shotSeen->notices.empty());
}

}  // namespace
}  // namespace engine
