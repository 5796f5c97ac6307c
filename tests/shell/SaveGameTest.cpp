/*
 * Runs the autosave and the one-second tick over a profile in memory. Commits are counted by the
 * store, and ticks arrive through the event dispatcher and are collected in a list. PlayerPlayGame
 * marks a battle: while it is set both services hold back, and when it is cleared both act on the
 * next frame.
 */
#include "shell/SaveGame.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/EventDispatcher.h"
#include "common/GameConfigData.h"
#include "engine/platform/ManualWallClock.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"
#include "shell/TickTimer.h"
#include "tests/progression/ContentFolder.h"
#include "tests/shell/CountingStore.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

// The autosave and the one-second tick on a profile in memory, with the
// ticks they post written down.
class ShellServices : public engine::testing::TestWorld {
 protected:
  ShellServices() {
    GameConfigData::Reset();
    GameData::Reset();
    GameData::UseSources({&store, &clock, content.root()});
    GameData::Instance();
    SaveGame::Reset();
    TickTimer::Reset();
    SaveGame::Instance();
    TickTimer::Instance();
    GameDynamicData::PlayerPlayGame = false;
    EventDispatcher::Instance().RegisterListener(EventID::TIME_TICK_SECONDS, this,
                                                 [this](engine::Component*, const EventParam& param) {
                                                   ticks.push_back(std::get<int>(param));
                                                 });
    // Zeroed last, so that commits made during the set-up do not count.
    store.commits = 0;
  }
  ~ShellServices() override {
    // The listener captures this fixture, which the dispatcher outlives, so it must be removed
    // here.
    EventDispatcher::Instance().RemoveListeners(this);
    GameDynamicData::PlayerPlayGame = false;
    GameData::UseSources({});
  }

  testing::ContentFolder content;
  testing::CountingStore store;
  engine::ManualWallClock clock{1'750'000'000'000};
  std::vector<int> ticks;
};

TEST_F(ShellServices, TheFirstAutosaveComesAfterEightSecondsThenEveryFive) {
  // The steps end at 7.9, 8.1 and 13.1 s, just around the saves due at 8 and 13 s.
  Advance(7.9);
  EXPECT_EQ(store.commits, 0);
  Advance(0.2);
  EXPECT_EQ(store.commits, 1);
  Advance(5.0);
  EXPECT_EQ(store.commits, 2);
}

TEST_F(ShellServices, ABattleOfThreeMinutesIsNeitherSavedNorTicked) {
  Advance(2.5);
  ASSERT_EQ(ticks, (std::vector<int>{1, 2}));
  GameDynamicData::PlayerPlayGame = true;
  // Outside a battle this stretch would bring 35 autosaves, at 8, 13 and so on up to 178 s, and
  // 180 ticks.
  Advance(180);
  EXPECT_EQ(store.commits, 0);
  EXPECT_EQ(ticks.size(), 2u);

  GameDynamicData::PlayerPlayGame = false;
  Frames(1);
  ASSERT_EQ(ticks.size(), 3u);
  // 2.5 s before the battle and 180 s in it make 182.5 s, so the tick carries 182.
  EXPECT_EQ(ticks.back(), 182) << "the current whole second, not the ones missed";
  EXPECT_EQ(store.commits, 1) << "home saves at once after a battle";
}

}  // namespace
}  // namespace swarmbreak
