/*
 * Plays minutes of frames over a rate prompt and checks when it is shown, read from
 * FirstShowState. RateUs reaches the prompt and the store through static services, and keeps its
 * waiting time in the store so that it carries over a restart. The first prompt also waits for the
 * tutorial, which has a static store of its own.
 */
#include "shell/RateUs.h"

#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/platform/StoredRatePrompt.h"
#include "engine/storage/MemoryStore.h"
#include "shell/Tutorial.h"
#include "shell/TutorialLevel.h"
#include "shell/TutorialPhase.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

// The rate component over a stored prompt whose player always answers
// "later", in frames of the component's own 0.1 s step.
class RateUsWorld : public engine::testing::TestWorld {
 protected:
  RateUsWorld() { RateUs::UseServices(&prompt, &store); }
  ~RateUsWorld() override { RateUs::UseServices(nullptr, nullptr); }

  // Turns the time into a whole number of 0.1 s frames, rounded to the nearest, so no error builds
  // up over long runs: 240 s gives 2400 frames.
  static void Play(engine::World& on, double seconds) {
    for (long i = 0, n = static_cast<long>(seconds * 10 + 0.5); i < n; ++i) on.Frame(0.1);
  }
  static void Launch(engine::World& on) { on.CreateEntity("RateUs")->AddComponent<RateUs>(); }

  // Declared before the prompt, which is built over it, so that it is destroyed after it.
  engine::MemoryStore store;
  engine::StoredRatePrompt prompt{store, engine::RateAnswer::Later};
};

TEST_F(RateUsWorld, TheSecondPromptComesAfterTenMinutesOfPlayOverARestart) {
  Launch(world);
  Play(world, 1);
  ASSERT_EQ(prompt.FirstShowState(), 1) << "the first prompt shows as soon as it may";
  Play(world, 4 * 60);

  // A second world over the same store and prompt acts as the next launch; nothing else carries
  // over.
  engine::World restarted;
  Launch(restarted);
  // Four minutes, up to a second left from the first launch and 358 s make 598 to 599 s, just
  // short of 600; the next two seconds cross it.
  Play(restarted, 6 * 60 - 2);
  EXPECT_EQ(prompt.FirstShowState(), 1) << "not before the ten minutes are up";
  EXPECT_GT(store.GetFloat(RateUs::PATH_TIME), 0);
  Play(restarted, 2);
  EXPECT_EQ(prompt.FirstShowState(), 2);
}

TEST_F(RateUsWorld, APlayerWhoRatedIsNotAskedAgain) {
  prompt.SetScriptedAnswer(engine::RateAnswer::Rate);
  Launch(world);
  Play(world, 11 * 60);
  EXPECT_FALSE(store.HasKey(RateUs::PATH_TIME));
  EXPECT_FALSE(prompt.CanShow());
}

TEST_F(RateUsWorld, TheFirstPromptWaitsForTheFirstTutorialToBeOverAndGone) {
  // With an empty store the tutorial counts as not yet seen, which holds the prompt back.
  Tutorial::UseStore(&store);
  Launch(world);
  Play(world, 2);  // the loading screen of a first launch
  EXPECT_EQ(prompt.FirstShowState(), 0) << "the tutorial is still to come";

  engine::Entity* overlay = world.CreateEntity("Tutorial");
  engine::Entity* levelEntity = world.CreateEntity("Level", overlay);
  TutorialLevel* level = levelEntity->AddComponent<TutorialLevel>();
  TutorialPhase* card = world.CreateEntity("Card", levelEntity)->AddComponent<TutorialPhase>();
  level->listPhase = {card};
  levelEntity->SetActive(false);
  overlay->AddComponent<Tutorial>()->tutLevels = {level};
  Play(world, 2);
  EXPECT_EQ(prompt.FirstShowState(), 0) << "not over the card on screen";

  card->Click();
  Play(world, 1);
  EXPECT_EQ(prompt.FirstShowState(), 1);
  // The fixture's destructor clears only the services of RateUs, so this pointer has to be
  // withdrawn before the store goes.
  Tutorial::UseStore(nullptr);
}

}  // namespace
}  // namespace swarmbreak
