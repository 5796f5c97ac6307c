/*
 * Covers how tweens end other than by simply playing out: killed by id, by target or through a
 * handle, cut short with their target, or replaced from inside a completion callback. Tests start
 * tweens through the static Tweens calls, step the world in frames of 0.1 s, and then compare
 * transforms, callback counters and the manager's live count. The callbacks capture locals by
 * reference, so those locals have to stay alive while the world is still being stepped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

class TweenLifetime : public testing::TestWorld {
 protected:
  Transform& Thing() { return world.CreateEntity("thing")->transform(); }
  void Play(double seconds) { Advance(seconds, 0.1); }
};

// One tween carries a string id and the other an integer, and both run at 10 units per second. The
// kill at 0.5 s leaves the boss at 5, while the other still reaches 10.
TEST_F(TweenLifetime, KillingByIdStopsOnlyThoseTweensWhereTheyStandAndSkipsTheirCompletion) {
  Transform& boss = Thing();
  Transform& other = Thing();
  int done = 0;
  Tweens::MoveLocal(boss, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetId("moveidboss").OnComplete([&] { ++done; });
  Tweens::MoveLocal(other, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetId(42);
  Play(0.5);
  EXPECT_TRUE(Tweens::IsTweening("moveidboss"));
  EXPECT_EQ(Tweens::Kill("moveidboss"), 1);
  EXPECT_FALSE(Tweens::IsTweening("moveidboss"));
  Play(1.0);
  EXPECT_NEAR(boss.localPosition().x, 5.0f, 1e-3f);
  EXPECT_EQ(done, 0);
  EXPECT_FLOAT_EQ(other.localPosition().x, 10.0f);
}

// Kill with true as its second argument finishes the tweens instead of freezing them. Both tweens
// on the card count, the delayed one included, but the callback belongs to the move alone, so done
// stays at 1.
TEST_F(TweenLifetime, KillingWithCompletionJumpsToTheEndAndCallsBack) {
  Transform& card = Thing();
  int done = 0;
  float seenAtCompletion = 0;
  Tweens::MoveLocal(card, {0, 150, 0}, 1.2f).SetUpdate(true).OnComplete([&] {
    ++done;
    // Read inside the callback to prove that the final value is applied before completion is
    // reported.
    seenAtCompletion = card.localPosition().y;
  });
  Tweens::Scale(card, 3.0f, 1.0f).SetDelay(5);  // not begun yet: still ends on its target
  Play(0.3);
  EXPECT_EQ(Tweens::Kill(card.entity(), true), 2);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(seenAtCompletion, 150.0f);
  EXPECT_EQ(card.localScale(), Vec3(3, 3, 3));
  EXPECT_FALSE(Tweens::IsTweening(card.entity()));
  Play(2.0);
  EXPECT_EQ(done, 1);
}

// A crowd's tweens fill more than one block of slots, and slots freed by
// finished tweens are taken again: killing by target finds just its own.
TEST_F(TweenLifetime, KillingByTargetAmongACrowdStopsOnlyThatTargetsTweens) {
  std::vector<Transform*> crowd;
  for (int i = 0; i < 300; ++i) {
    crowd.push_back(&Thing());
    // Odd indices get 0.05 s and even ones 5 s, so after 0.2 s exactly 150 of the 300 tweens
    // remain.
    Tweens::Scale(*crowd.back(), 2.0f, i % 2 ? 0.05f : 5.0f);
  }
  Play(0.2);  // the short half is over, its slots free
  // Index 7 is odd, so its first tween is over and the kill should count just the two started
  // below. Index 1 likewise has none left, while 298 is even and still playing.
  Transform& hit = *crowd[7];
  Tweens::PunchScale(hit, {0, -0.5f, 0}, 1.0f, 1, 1);
  Tweens::MoveLocal(hit, {1, 0, 0}, 1.0f);
  EXPECT_EQ(Tweens::Kill(hit.entity()), 2);
  EXPECT_FALSE(Tweens::IsTweening(hit.entity()));
  EXPECT_EQ(Tweens::Kill(crowd[1]->entity()), 0);
  EXPECT_TRUE(Tweens::IsTweening(crowd[298]->entity()));
  // The two new tweens are gone again, which leaves the 150 long ones.
  EXPECT_EQ(world.System<TweenManager>().liveCount(), 150);
}

TEST_F(TweenLifetime, AHandleCompletesOrKillsItsOwnTweenAndGoesQuietAfter) {
  Transform& t = Thing();
  int done = 0;
  Tween tween = Tweens::Move(t, {1, 0, 0}, 1.0f).OnComplete([&] { ++done; });
  tween.Complete();
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(tween.IsActive());
  // The tween is already over, so the handle refers to nothing live. Further calls, chained
  // setters included, must neither fail nor run the callback again.
  tween.Complete();
  tween.SetDelay(3).Kill();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(world.System<TweenManager>().liveCount(), 0);
}

TEST_F(TweenLifetime, ADestroyedOrDespawnedTargetStopsItsTweensWithoutTouchingOrCallingBack) {
  Entity* destroyed = world.CreateEntity("destroyed");
  Entity* despawned = world.CreateEntity("despawned");
  int calls = 0;
  Tweens::Move(destroyed->transform(), {5, 0, 0}, 1.0f).OnComplete([&] { ++calls; });
  Tweens::Move(despawned->transform(), {5, 0, 0}, 1.0f).SetId(7).OnComplete([&] { ++calls; });
  Play(0.5);
  // Taken before Renew, so the final comparison shows that neither the old tween nor the later one
  // moved the entity.
  const Vec3 whereLeft = despawned->transform().position();
  world.Destroy(destroyed);
  despawned->Renew();  // what the pool does when the entity goes back
  EXPECT_FALSE(Tweens::IsTweening(7));
  EXPECT_EQ(Tweens::Kill(7, true), 1);  // stopped, but without its completion
  // This tween belongs to the entity's life after the first Renew, and the second Renew must end
  // it in the same way.
  Tweens::Move(despawned->transform(), {9, 9, 0}, 1.0f).OnComplete([&] { ++calls; });
  despawned->Renew();
  Play(2.0);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(despawned->transform().position(), whereLeft);
  EXPECT_EQ(world.System<TweenManager>().liveCount(), 0);
}

TEST_F(TweenLifetime, ACompletionMayStartTheNextTweenWhichBeginsOnTheNextFrame) {
  Transform& marker = Thing();
  std::vector<float> seen;
  Tweens::Move(marker, {4, 0, 0}, 0.2f).SetEase(Ease::Linear).OnComplete([&] {
    Tweens::Move(marker, {4, 8, 0}, 0.2f).SetEase(Ease::Linear).OnComplete([&] { seen.push_back(-1); });
  });
  // By frame: y is 0 while the first move plays, and still 0 on frame 2, where it completes and
  // starts the second. Frame 3 shows 4. In frame 4 the inner callback pushes -1 before the loop
  // pushes 8, and frame 5 shows 8 again.
  for (int i = 0; i < 5; ++i) {
    world.Frame(0.1);
    seen.push_back(marker.position().y);
  }
  EXPECT_EQ(seen, (std::vector<float>{0, 0, 4, -1, 8, 8}));
  EXPECT_EQ(marker.position(), Vec3(4, 8, 0));
}

TEST_F(TweenLifetime, ACompletionMayKillOtherTweensAndItselfDuringTheUpdate) {
  Transform& a = Thing();
  Transform& b = Thing();
  Transform& c = Thing();
  int bDone = 0;
  Tweens::Move(b, {1, 0, 0}, 1.0f).SetId("b").OnComplete([&] { ++bDone; });
  // The handle is kept in a local so that the callback can kill its own tween through it.
  Tween first = Tweens::Move(a, {1, 0, 0}, 0.1f).SetId("a");
  first.OnComplete([&] {
    EXPECT_EQ(Tweens::Kill("a"), 0);  // itself: already over
    Tweens::Kill("b", true);
    Tweens::Move(c, {2, 0, 0}, 0.1f).SetId("b");  // tagged like the one being killed
    first.Kill();
  });
  // A single frame ends the 0.1 s tween, and everything in its callback happens within that
  // update.
  Play(0.1);
  EXPECT_EQ(bDone, 1);
  EXPECT_FLOAT_EQ(b.position().x, 1);
  EXPECT_TRUE(Tweens::IsTweening("b"));  // the new one was born after the kill
  Play(0.1);
  EXPECT_EQ(c.position(), Vec3(2, 0, 0));
}

}  // namespace
}  // namespace engine
