/*
 * Pins down how EventDispatcher orders, removes and isolates its listeners. Most tests use a
 * dispatcher of their own, let two Probe receivers write into one shared list of calls, and
 * compare that list with the exact expected order. Several tests change the listener list from
 * inside a running post, where the order of the entries decides who is still reached. The last
 * test goes through the shared dispatcher instead, with a component that registers and removes
 * itself as it is enabled and disabled.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/EventDispatcher.h"
#include "engine/core/Log.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

using Calls = std::vector<std::string>;

// A receiver that notes which of its handlers ran.
struct Probe {
  // Points to the fixture's list, so entries from different receivers land in one sequence and
  // their relative order can be checked.
  Calls* calls;
  std::string name;
  void OnFirst(engine::Component*, const EventParam&) { calls->push_back(name + ".first"); }
  void OnSecond(engine::Component*, const EventParam&) { calls->push_back(name + ".second"); }
  void OnFail(engine::Component*, const EventParam&) {
    calls->push_back(name + ".fail");
    // The call is noted before the throw, so a test can tell a handler that ran and failed from
    // one that was never reached.
    throw std::runtime_error("broken handler");
  }
};

class EventBus : public ::testing::Test {
 protected:
  // The fixture is built anew for each test, so no registration carries over from one test to the
  // next.
  EventDispatcher bus;
  Calls calls;
  Probe a{&calls, "a"};
  Probe b{&calls, "b"};
};

TEST_F(EventBus, CampaignFinishRunsTheGachaChestListenerFirstThenTheEndOfRun) {
  // Both names stand for number 19, so the two registrations end up on one event and a post under
  // either name runs them in the order they joined.
  bus.RegisterListener(EventID::CHARACTER_TAKE_GACHA_RV, &a, &Probe::OnFirst);
  bus.RegisterListener(EventID::CAMPAIGN_FINISH, &a, &Probe::OnSecond);
  bus.PostEvent(nullptr, EventID::CAMPAIGN_FINISH);
  EXPECT_EQ(calls, (Calls{"a.first", "a.second"}));
}

TEST_F(EventBus, AFreshlyBoundHandlerRemovesTheRegisteredOneOnly) {
  bus.RegisterListener(EventID::BOSS_DIE, &a, &Probe::OnFirst);
  bus.RegisterListener(EventID::BOSS_DIE, &a, &Probe::OnSecond);
  bus.RegisterListener(EventID::BOSS_DIE, &b, &Probe::OnFirst);
  // The bound listener is a new object, so it has to match the registered one by receiver and
  // method together. The same receiver with OnSecond and the other receiver with OnFirst both
  // stay.
  bus.RemoveListener(EventID::BOSS_DIE, EventListener::Bind(&a, &Probe::OnFirst));
  bus.PostEvent(nullptr, EventID::BOSS_DIE);
  EXPECT_EQ(calls, (Calls{"a.second", "b.first"}));
}

TEST_F(EventBus, RemovingAReceiverTakesItOffEveryEventItJoinedAndItMayJoinAgain) {
  bus.RegisterListener(EventID::BOSS_DIE, &a, &Probe::OnFirst);
  bus.RegisterListener(EventID::MONSTER_DIE, &b, &Probe::OnFirst);
  bus.RegisterListener(EventID::MONSTER_DIE, &a, &Probe::OnSecond);
  // Leaving and joining the same event again before RemoveListeners checks that the receiver's
  // record of joined events still covers BOSS_DIE afterwards.
  bus.RemoveListener(EventID::BOSS_DIE, &a, &Probe::OnFirst);
  bus.RegisterListener(EventID::BOSS_DIE, &a, &Probe::OnFirst);
  bus.RemoveListeners(&a);
  bus.PostEvent(nullptr, EventID::BOSS_DIE);
  bus.PostEvent(nullptr, EventID::MONSTER_DIE);
  EXPECT_EQ(calls, (Calls{"b.first"}));

  bus.RegisterListener(EventID::MONSTER_DIE, &a, &Probe::OnSecond);
  calls.clear();
  bus.PostEvent(nullptr, EventID::MONSTER_DIE);
  EXPECT_EQ(calls, (Calls{"b.first", "a.second"}));
  // The second call finds nothing registered for this receiver and must leave the other receiver's
  // entry alone.
  bus.RemoveListeners(&a);
  bus.RemoveListeners(&a);
  calls.clear();
  bus.PostEvent(nullptr, EventID::MONSTER_DIE);
  EXPECT_EQ(calls, (Calls{"b.first"}));
}

TEST_F(EventBus, TheSameListenerTwiceIsCalledTwiceAndRemovedOneAtATime) {
  bus.RegisterListener(EventID::MONSTER_DIE, &a, &Probe::OnFirst);
  bus.RegisterListener(EventID::MONSTER_DIE, &a, &Probe::OnFirst);
  bus.PostEvent(nullptr, EventID::MONSTER_DIE);
  EXPECT_EQ(calls.size(), 2u);
  // Registrations are not merged, so one removal takes one of the two equal entries and the other
  // is still called.
  bus.RemoveListener(EventID::MONSTER_DIE, &a, &Probe::OnFirst);
  calls.clear();
  bus.PostEvent(nullptr, EventID::MONSTER_DIE);
  EXPECT_EQ(calls, (Calls{"a.first"}));
}

TEST_F(EventBus, AFailingListenerIsLoggedAndRemovedAndThePostGoesOn) {
  engine::LogCapture log;
  bus.RegisterListener(EventID::CHARACTER_DIE, &a, &Probe::OnFirst);
  // The failing handler shares its receiver with a healthy one. Only the failing entry may go, so
  // a.first is still heard in the second post.
  bus.RegisterListener(EventID::CHARACTER_DIE, &a, &Probe::OnFail);
  bus.RegisterListener(EventID::CHARACTER_DIE, &b, &Probe::OnFirst);
  bus.RegisterListener(EventID::CHARACTER_DIE, &b, &Probe::OnSecond);
  bus.PostEvent(nullptr, EventID::CHARACTER_DIE);
  EXPECT_EQ(calls, (Calls{"a.first", "a.fail", "b.first", "b.second"}));
  // A single line names the event: the failure is logged once, however many listeners follow it.
  EXPECT_EQ(log.Count("CHARACTER_DIE"), 1);
  EXPECT_TRUE(log.Contains("broken handler"));

  calls.clear();
  bus.PostEvent(nullptr, EventID::CHARACTER_DIE);
  EXPECT_EQ(calls, (Calls{"a.first", "b.first", "b.second"}));
}

TEST_F(EventBus, ListenersAddedDuringAPostRunInItAndRemovedOnesDoNot) {
  // The list starts as adder, b.first. The adder appends b.second and removes b.first, which is
  // still ahead of the post, so the list becomes adder, b.second and the same post goes on to the
  // new entry. The lambda is registered under a as its receiver.
  bus.RegisterListener(EventID::BOSS_APPEAR, &a, [&](engine::Component*, const EventParam&) {
    calls.push_back("adder");
    bus.RegisterListener(EventID::BOSS_APPEAR, &b, &Probe::OnSecond);
    bus.RemoveListener(EventID::BOSS_APPEAR, &b, &Probe::OnFirst);
  });
  bus.RegisterListener(EventID::BOSS_APPEAR, &b, &Probe::OnFirst);
  bus.PostEvent(nullptr, EventID::BOSS_APPEAR);
  EXPECT_EQ(calls, (Calls{"adder", "b.second"}));
}

TEST_F(EventBus, AListenerRemovingItselfFailingAfterwardsTakesNoOtherListenerWithIt) {
  // The entry is already gone when the exception arrives, so the clean-up after a failure has
  // nothing of its own left to remove. If it removed by position, it would take b instead; b being
  // heard in both posts shows that it does not.
  bus.RegisterListener(EventID::GAME_OVER, &a, [&](engine::Component*, const EventParam&) {
    bus.RemoveListeners(&a);
    throw std::runtime_error("gone");
  });
  bus.RegisterListener(EventID::GAME_OVER, &b, &Probe::OnFirst);
  engine::LogCapture log;
  bus.PostEvent(nullptr, EventID::GAME_OVER);
  bus.PostEvent(nullptr, EventID::GAME_OVER);
  EXPECT_EQ(calls, (Calls{"b.first", "b.first"}));
}

// A field of pick-ups comes and goes between posts: whoever is left still
// hears in the order they joined, and whoever joins again comes last.
TEST_F(EventBus, ListenersTakenOffBetweenPostsLeaveTheRestInTheirOrder) {
  Probe c{&calls, "c"};
  Probe d{&calls, "d"};
  // The order goes a, b, c, d, then a, c, d once b leaves, then a, c, d, b, since joining again
  // appends and does not restore the old place.
  for (Probe* probe : {&a, &b, &c, &d}) bus.RegisterListener(EventID::CHARACTER_TAKE_MAGNET, probe, &Probe::OnFirst);
  bus.RemoveListener(EventID::CHARACTER_TAKE_MAGNET, &b, &Probe::OnFirst);
  bus.RegisterListener(EventID::CHARACTER_TAKE_MAGNET, &b, &Probe::OnFirst);
  bus.PostEvent(nullptr, EventID::CHARACTER_TAKE_MAGNET);
  EXPECT_EQ(calls, (Calls{"a.first", "c.first", "d.first", "b.first"}));

  // Most of them leave, one joins twice and leaves once: the first one goes.
  for (Probe* probe : {&a, &c, &b}) bus.RemoveListener(EventID::CHARACTER_TAKE_MAGNET, probe, &Probe::OnFirst);
  // Only d is left here. After the three additions the list is d, a.first, a.second, a.first, and
  // the removal takes the earlier a.first, leaving d, a.second, a.first.
  bus.RegisterListener(EventID::CHARACTER_TAKE_MAGNET, &a, &Probe::OnFirst);
  bus.RegisterListener(EventID::CHARACTER_TAKE_MAGNET, &a, &Probe::OnSecond);
  bus.RegisterListener(EventID::CHARACTER_TAKE_MAGNET, &a, &Probe::OnFirst);
  bus.RemoveListener(EventID::CHARACTER_TAKE_MAGNET, &a, &Probe::OnFirst);
  calls.clear();
  bus.PostEvent(nullptr, EventID::CHARACTER_TAKE_MAGNET);
  EXPECT_EQ(calls, (Calls{"d.first", "a.second", "a.first"}));
}

// A seeded battle depends on it: a listener taken off behind the post's place
// moves the rest down under the post, which then skips the next one, even when
// the list had gaps from before the post.
TEST_F(EventBus, AListenerTakenOffBehindThePostMakesItSkipTheNext) {
  Probe c{&calls, "c"};
  // This entry exists only to be removed before the post, so that the list has already lost its
  // front entry when the post begins.
  bus.RegisterListener(EventID::CHARACTER_TAKE_BOMB, &c, &Probe::OnFirst);
  bus.RegisterListener(EventID::CHARACTER_TAKE_BOMB, &a, &Probe::OnFirst);
  // At the post the places are a.first 0, remover 1, b.first 2, b.second 3. Removing a.first from
  // place 1 moves b.first down to 1 and b.second to 2. The post goes on with place 2, so b.first
  // is not called.
  bus.RegisterListener(EventID::CHARACTER_TAKE_BOMB, &c, [&](engine::Component*, const EventParam&) {
    calls.push_back("remover");
    bus.RemoveListener(EventID::CHARACTER_TAKE_BOMB, &a, &Probe::OnFirst);
  });
  bus.RegisterListener(EventID::CHARACTER_TAKE_BOMB, &b, &Probe::OnFirst);
  bus.RegisterListener(EventID::CHARACTER_TAKE_BOMB, &b, &Probe::OnSecond);
  bus.RemoveListener(EventID::CHARACTER_TAKE_BOMB, &c, &Probe::OnFirst);
  bus.PostEvent(nullptr, EventID::CHARACTER_TAKE_BOMB);
  EXPECT_EQ(calls, (Calls{"a.first", "remover", "b.second"}));
}

TEST_F(EventBus, SenderAndParameterReachEveryListener) {
  engine::Component* seenSender = nullptr;
  EventParam seen;
  bus.RegisterListener(EventID::SKILL_LEVEL_UP_AFTER, &a, [&](engine::Component* sender, const EventParam& p) {
    seenSender = sender;
    seen = p;
  });
  struct Poster : engine::Component {} poster;
  // This form takes the event first and accepts a plain value as the parameter. std::get throws
  // unless the held type matches exactly, so the reads below also prove that the enum and the
  // float keep their types.
  bus.PostEvent(EventID::SKILL_LEVEL_UP_AFTER, &poster, SkillName::KNIFE);
  EXPECT_EQ(seenSender, &poster);
  EXPECT_EQ(std::get<SkillName>(seen), SkillName::KNIFE);
  bus.PostEvent(EventID::SKILL_LEVEL_UP_AFTER, nullptr, 0.25f);
  EXPECT_EQ(std::get<float>(seen), 0.25f);
}

TEST_F(EventBus, NoneIsRefusedAndAnEventNobodyHearsOnlyLogs) {
  engine::LogCapture log;
  bus.RegisterListener(EventID::NONE, &a, &Probe::OnFirst);
  bus.PostEvent(nullptr, EventID::NONE);
  bus.PostEvent(nullptr, EventID::USER_NEW_BEST_TIME_CHAPTER);
  // Nothing was ever registered for this event, so the removal has no list to work on and ends in
  // a log line.
  bus.RemoveListener(EventID::CHANGE_CHAPTER_LEVEL, &a, &Probe::OnFirst);
  EXPECT_TRUE(calls.empty());
  // One line comes from the refused registration and one from the refused post.
  EXPECT_EQ(log.Count("NONE"), 2);
  EXPECT_TRUE(log.Contains("EventDispatcher: nobody listens to event USER_NEW_BEST_TIME_CHAPTER (107)"));
  EXPECT_TRUE(log.Contains("EventDispatcher: no listeners to remove for event CHANGE_CHAPTER_LEVEL (204)"));
}

// Gold picked up mid-battle posts an event nobody there hears, and a steady
// battle frame allocates nothing.
TEST_F(EventBus, PostingAnEventNobodyHearsDoesNotAllocate) {
  // A post without listeners normally logs a line, as the test above shows, so quiet mode goes on
  // before counting starts. It is a static setting and is switched back at the end so that it does
  // not outlast this test.
  engine::Log::SetQuiet(true);
  engine::testing::AllocationCounter allocations;
  for (int i = 0; i < 10; ++i) bus.PostEvent(nullptr, EventID::USER_NEW_BEST_TIME_CHAPTER);
  EXPECT_EQ(allocations.count(), 0);
  engine::Log::SetQuiet(false);
}

// A component hears events only while it is enabled on an active entity.
struct BossWatcher : engine::Component {
  int bossDeaths = 0;
  // Registration goes under this component as the receiver, which lets OnDisable drop it with one
  // call that names no event. The two must stay paired, or a component enabled twice would be
  // called twice for each post.
  void OnEnable() override {
    EventDispatcher::Instance().RegisterListener(EventID::BOSS_DIE, this, &BossWatcher::OnBossDie);
  }
  void OnDisable() override { EventDispatcher::Instance().RemoveListeners(this); }
  void OnBossDie(engine::Component*, const EventParam&) { ++bossDeaths; }
};

// BossWatcher talks to EventDispatcher::Instance(), so these posts go there too and not to a
// dispatcher owned by the fixture.
class EventBusInWorld : public engine::testing::TestWorld {};

TEST_F(EventBusInWorld, AComponentListensWhileEnabled) {
  engine::Entity* e = world.CreateEntity("watcher");
  auto* watcher = e->AddComponent<BossWatcher>();
  EventDispatcher::Instance().PostEvent(nullptr, EventID::BOSS_DIE);
  e->SetActive(false);
  EventDispatcher::Instance().PostEvent(nullptr, EventID::BOSS_DIE);
  e->SetActive(true);
  EventDispatcher::Instance().PostEvent(nullptr, EventID::BOSS_DIE);
  // The first and third posts are heard and the one sent while the entity is inactive is not,
  // hence 2. The count is read before the entity is destroyed, because the pointer dangles after
  // that.
  EXPECT_EQ(watcher->bossDeaths, 2);
  world.DestroyImmediate(e);
  EventDispatcher::Instance().PostEvent(nullptr, EventID::BOSS_DIE);  // nothing left to call
}

}  // namespace
}  // namespace swarmbreak
