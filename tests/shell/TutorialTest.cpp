/*
 * Shows a tutorial's cards one at a time and checks what is stored and what a tap does. Launch
 * builds a level of three hidden cards, and the Tutorial component decides from the stored
 * progress whether to show it. A tap on the current card brings the next, and one on the last
 * closes the level.
 */
#include "shell/Tutorial.h"

#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "shell/TutorialLevel.h"
#include "shell/TutorialPhase.h"
#include "tests/shell/CountingStore.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

// A home screen with a tutorial of one level of three cards.
class TutorialWorld : public engine::testing::TestWorld {
 protected:
  TutorialWorld() { Tutorial::UseStore(&store); }
  ~TutorialWorld() override { Tutorial::UseStore(nullptr); }

  TutorialLevel* Launch() {
    engine::Entity* overlay = world.CreateEntity("Tutorial");
    engine::Entity* levelEntity = world.CreateEntity("Level", overlay);
    TutorialLevel* level = levelEntity->AddComponent<TutorialLevel>();
    for (int i = 0; i < 3; ++i) {
      engine::Entity* card = world.CreateEntity("Card", levelEntity);
      card->SetActive(false);
      level->listPhase.push_back(card->AddComponent<TutorialPhase>());
    }
    levelEntity->SetActive(false);
    // Added last, when the level it may show on waking has all its cards.
    overlay->AddComponent<Tutorial>()->tutLevels = {level};
    Frames(1);
    return level;
  }

  testing::CountingStore store;
};

TEST_F(TutorialWorld, TheFirstLaunchShowsItAndStoresTheProgressAtOnce) {
  TutorialLevel* level = Launch();
  EXPECT_TRUE(level->entity().activeSelf());
  EXPECT_TRUE(level->listPhase[0]->entity().activeSelf());
  EXPECT_FALSE(level->listPhase[1]->entity().activeSelf());
  EXPECT_EQ(store.GetInt(Tutorial::kProgressKey), 1);
  EXPECT_EQ(store.commits, 1) << "made durable before the first tap";
}

TEST_F(TutorialWorld, ALaunchAfterAQuitHalfWayShowsNothing) {
  // 1 is the value stored as soon as the tutorial is shown, so this is the state a quit before the
  // last card leaves behind.
  store.SetInt(Tutorial::kProgressKey, 1);
  EXPECT_FALSE(Launch()->entity().activeSelf());
}

TEST_F(TutorialWorld, ADoubleTapAdvancesOneCard) {
  TutorialLevel* level = Launch();
  // A card ignores taps just after it appears, so the test waits before the first one.
  Advance(1);
  level->listPhase[0]->Click();
  // The first card has already been answered, so its second tap must not advance the level again.
  level->listPhase[0]->Click();
  Frames(2);
  level->listPhase[1]->Click();  // the double tap's second touch, on the new card
  EXPECT_EQ(level->curIndex, 1);
  EXPECT_TRUE(level->listPhase[1]->entity().activeSelf());

  // Starts at the second card, whose early tap was ignored, and waits before each tap so that it
  // counts.
  for (int card = 1; card < 3; ++card) {
    Advance(1);
    level->listPhase[card]->Click();
  }
  EXPECT_FALSE(level->entity().activeSelf()) << "the last card closes the tutorial";
}

}  // namespace
}  // namespace swarmbreak
