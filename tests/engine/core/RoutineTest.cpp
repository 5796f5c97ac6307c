/*
 * Starts coroutines on a world and moves its time forward to see when they resume, end or are
 * stopped. A routine started on the world runs on its own, while one started on a component ends
 * when its entity is deactivated or destroyed. The routines report through pointers to the test's
 * local variables, which the test reads between advances.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

class Routines : public testing::TestWorld {};

// The counter must outlive the routine, since the coroutine frame keeps just the pointer. The
// awaiter is passed by value and so lives in the frame across the wait.
Routine CountAfter(WaitAwaiter wait, int* counter) {
  co_await wait;
  ++*counter;
}

struct Holder : Component {};

TEST_F(Routines, GameTimeWaitsStandStillWhilePausedAndRealTimeWaitsGoOn) {
  int game = 0, real = 0;
  world.StartRoutine(CountAfter(WaitSeconds(0.5f), &game));
  world.StartRoutine(CountAfter(WaitRealMs(500), &real));
  // Both waits have begun before the pause, so the next second counts for the real-time one alone.
  Time::SetTimeScale(0);
  Advance(1.0);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  Time::SetTimeScale(1);
  // 0.45 stays short of the half second of game time; another 0.1 makes 0.55 and passes it.
  Advance(0.45);
  EXPECT_EQ(game, 0);
  Advance(0.1);
  EXPECT_EQ(game, 1);
}

TEST_F(Routines, AnOwnedRoutineStopsWithItsEntityAndAFreeOneRunsOn) {
  Entity* e = world.CreateEntity("e");
  auto* holder = e->AddComponent<Holder>();
  int owned = 0, free = 0;
  holder->StartRoutine(CountAfter(WaitSeconds(0.5f), &owned));
  world.StartRoutine(CountAfter(WaitSeconds(0.5f), &free));
  Advance(0.2);
  e->SetActive(false);
  e->SetActive(true);  // coming back does not revive it
  Advance(1.0);
  EXPECT_EQ(owned, 0);
  EXPECT_EQ(free, 1);
  // The stopped routine is gone from the list as well, not merely kept from resuming.
  EXPECT_EQ(world.routines().liveCount(), 0);
}

TEST_F(Routines, RoutineRunsAtOnceUntilItsFirstWaitAndFramesStepOneByOne) {
  std::vector<int64_t> frames;
  // The vector comes in as a parameter because parameters are copied into the coroutine frame,
  // while captures would stay in the lambda object.
  auto steps = [](std::vector<int64_t>* out) -> Routine {
    out->push_back(Time::frameCount());
    co_await NextFrame();
    out->push_back(Time::frameCount());
    co_await NextFrame();
    out->push_back(Time::frameCount());
  };
  world.Frame(0.016);
  world.StartRoutine(steps(&frames));
  // No frame has run since the start, so this first entry was written inside StartRoutine.
  EXPECT_EQ(frames, (std::vector<int64_t>{1}));
  // Two frames would be enough; the third shows that a finished routine is not resumed.
  Frames(3);
  EXPECT_EQ(frames, (std::vector<int64_t>{1, 2, 3}));
}

TEST_F(Routines, NextFixedStepResumesOncePerStep) {
  int steps = 0;
  auto loop = [](int* n) -> Routine {
    for (;;) {
      co_await NextFixedStep();
      ++*n;
    }
  };
  world.StartRoutine(loop(&steps));
  Advance(0.2, 0.04);  // five frames of two fixed steps each
  EXPECT_EQ(steps, 10);
}

TEST_F(Routines, AnErrorEndsOnlyThatRoutineAndIsLogged) {
  LogCapture log;
  int after = 0, other = 0;
  auto failing = [](int* n) -> Routine {
    co_await WaitSeconds(0.1f);
    throw std::runtime_error("volley broke");
    ++*n;
  };
  world.StartRoutine(failing(&after));
  // Due at 0.2, after the other routine has thrown at 0.1, so it shows that the scheduler carried
  // on.
  world.StartRoutine(CountAfter(WaitSeconds(0.2f), &other));
  Advance(0.5);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(other, 1);
  EXPECT_TRUE(log.Contains("volley broke"));
}

TEST_F(Routines, AwaitedRoutineRunsInsideItsCallerAndStopsWithIt) {
  Entity* e = world.CreateEntity("e");
  auto* holder = e->AddComponent<Holder>();
  std::vector<std::string> trace;
  auto inner = [](std::vector<std::string>* t) -> Routine {
    t->push_back("inner start");
    co_await WaitSeconds(0.1f);
    t->push_back("inner end");
  };
  // This one does capture, so the lambda object has to be alive when the body reads inner; it is a
  // local of the test.
  auto outer = [inner](std::vector<std::string>* t) -> Routine {
    co_await inner(t);
    t->push_back("outer after inner");
    co_await WaitSeconds(1.0f);
    t->push_back("never");
  };
  holder->StartRoutine(outer(&trace));
  Advance(0.3);
  EXPECT_EQ(trace, (std::vector<std::string>{"inner start", "inner end", "outer after inner"}));
  // The outer routine is now in its one-second wait. Two more seconds would take it to the last
  // line if destroying the entity had not stopped it.
  world.Destroy(e);
  Advance(2.0);
  EXPECT_EQ(trace.size(), 3u);
}

TEST_F(Routines, ARoutineThatDisablesItsOwnComponentEndsCleanly) {
  Entity* e = world.CreateEntity("e");
  auto* holder = e->AddComponent<Holder>();
  int after = 0;
  auto selfStop = [](Entity* self, int* n) -> Routine {
    co_await WaitSeconds(0.1f);
    // Stops the routine from within while its own code is executing. It can't be freed at this
    // point; it runs on to the next wait and does not come back from it.
    self->SetActive(false);
    co_await WaitSeconds(0.1f);
    ++*n;
  };
  holder->StartRoutine(selfStop(e, &after));
  Advance(1.0);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(world.routines().liveCount(), 0);
}

TEST_F(Routines, StoppingByIdEndsOnlyThatOne) {
  int a = 0, b = 0;
  // Both routines wait equally long, so the id is all that tells them apart.
  RoutineId ida = world.StartRoutine(CountAfter(WaitSeconds(0.1f), &a));
  world.StartRoutine(CountAfter(WaitSeconds(0.1f), &b));
  world.StopRoutine(ida);
  world.StopRoutine(ida);  // stale: ignored
  Advance(0.5);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
}

}  // namespace
}  // namespace engine
