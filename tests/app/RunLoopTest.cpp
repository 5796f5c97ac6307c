/*
 * Plays a battle, goes back to the home scene, starts a second battle from there and checks that
 * nothing of the first one lingers. The fixture points the game's global data at the shipped
 * content and registers both scenes; the test itself just changes scenes, lets time run and
 * clicks. What could leak between the two runs is the state that outlives a scene, such as the
 * revive flag and the time scale.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GameContent.h"
#include "app/GamePlay.h"
#include "app/Home.h"
#include "battle/InGameManager.h"
#include "common/GameConfigData.h"
#include "common/StringConst.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/pool/PoolManager.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/Button.h"
#include "home/CampaignPopupUI.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

// The program's battle and home scenes on the shipped content, as a player
// goes from one run to the next.
class RunLoop : public engine::testing::TestWorld {
 protected:
  RunLoop() : content(SWARMBREAK_CONTENT_DIR), texts(std::string(SWARMBREAK_CONTENT_DIR) + "/i18n") {
    EXPECT_TRUE(content.Prepare());
    GameConfigData::Reset();
    GameData::Reset();
    GameData::UseSources({&store, &clock, content.root()});
    content.LoadTuning();
    GameDynamicData::SelectChapterLevel = 1;
    RegisterGamePlay(world, nullptr);
    RegisterHome(world);
  }
  ~RunLoop() override {
    engine::Time::SetTimeScale(1);
    // GameData was handed the addresses of this fixture's store and clock, so it has to let go of
    // them before those members are destroyed.
    GameData::UseSources({});
  }

  int Monsters() {
    return static_cast<int>(world.System<engine::PoolManager>().Spawned(StringConst::POOL_OPPONENT_NAME).size());
  }

  engine::LogCapture log;
  GameContent content;
  engine::Localization texts;
  engine::MemoryStore store;
  engine::ManualWallClock clock{1'750'000'000'000};
};

TEST_F(RunLoop, TheNextRunFromHomeIsAFreshBattle) {
  world.scenes().LoadScene(kGamePlayScene);
  Advance(20);
  ASSERT_GT(Monsters(), 0);
  // The result screen's way home restores the clock and loads Home.
  engine::Time::SetTimeScale(1);
  world.scenes().LoadScene(kHomeScene);
  Frames(2);
  EXPECT_EQ(Monsters(), 0) << "the battle's monsters went with it";
  Advance(0.5);
  CampaignPopupUI* campaign = world.FindObjectOfType<CampaignPopupUI>();
  ASSERT_NE(campaign, nullptr);
  campaign->btnStart->Click();
  Frames(3);

  InGameManager* run = InGameManager::Instance();
  ASSERT_NE(run, nullptr);
  // Three frames have passed since the click, which stay well under 0.1 s, while a play time
  // carried over from the first run would be far above it.
  EXPECT_LT(run->TotalTimePlay, 0.1f);
  EXPECT_NE(world.FindWithTag(StringConst::TAG_PLAYER), nullptr);
  EXPECT_TRUE(GameDynamicData::IsAvailableRevive);
  Advance(20);
  EXPECT_GT(Monsters(), 0) << "the new battle's waves come";
  // Leaving out the first letter matches both "Error" and "error".
  for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("rror"), std::string::npos) << line;
}

}  // namespace
}  // namespace swarmbreak
