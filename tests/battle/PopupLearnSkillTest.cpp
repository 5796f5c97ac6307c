/*
 * Plays the re-roll of the level-up skill chooser, where a watched rewarded video replaces the
 * offer while the game stays paused. The fixture opens the battle screen over the shipped skill
 * records, with scripted videos behind the ad service. OfferOnly narrows the next roll to a single
 * skill, so the first button is enough to tell which roll is on display.
 */
#include "battle/PopupLearnSkill.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "battle/ButtonLearnSkill.h"
#include "battle/MainUI.h"
#include "battle/SkillHandle.h"
#include "engine/core/Clock.h"
#include "engine/platform/ScriptedRewardedVideo.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/RegisterUiComponents.h"
#include "progression/PlayerTempData.h"
#include "store/RewardedAdService.h"
#include "store/StoreComponents.h"
#include "tests/battle/HeroFixture.h"

namespace swarmbreak::testing {
namespace {

// The battle screen as shipped, its video service playing scripted videos,
// and a run whose offers the test narrows.
class RerollWorld : public HeroWorld {
 protected:
  RerollWorld() {
    std::filesystem::create_directories(content.Path() / "GameData");
    std::filesystem::create_directory_symlink(SWARMBREAK_CONTENT_DIR "/GameData/Skills",
                                              content.Path() / "GameData" / "Skills");
    engine::RegisterUiComponents();
    RegisterStoreComponents();
    // The videos and the run's progress are put in place before the screen is built, so they are
    // there for whatever its components do on waking.
    RewardedAdService::UseVideos(&videos);
    progress = std::make_unique<PlayerTempData>(GameData::Instance()->staticData->skillsData);
    SkillHandle::RunProgress = progress.get();
    MakeHero();
    const engine::Template* screen = engine::TemplateLibrary::Instance().Load("UI/Battle/MainUI");
    ui = screen->Instantiate(world)->GetComponentInChildren<MainUI>(true);
    Step();
  }
  // These statics outlive the fixture, so their pointers to its members are cleared before the
  // members are destroyed. The time scale is restored because a test can stop while the game is
  // paused.
  ~RerollWorld() override {
    RewardedAdService::UseVideos(nullptr);
    SkillHandle::RunProgress = nullptr;
    engine::Time::SetTimeScale(1);
    GameData::UseSources({});
  }

  // The scripted videos are moved on by hand, one sixtieth of a second for each frame of the
  // world.
  void Step() {
    Frames(1);
    videos.Update(1.0f / 60.0f);
  }
  // Everything but `skill` counts as evolved away.
  void OfferOnly(SkillName skill) {
    // Without clearing first, a skill shut out by the previous call would stay shut out, and the
    // next roll would have nothing to offer.
    progress->listDeleteSkill.clear();
    for (const SkillData* record : GameData::Instance()->staticData->skillsData.Skills())
      if (record->type != skill) progress->listDeleteSkill.push_back(record->type);
  }
  PopupLearnSkill& chooser() { return *ui->popupLearnSkill; }
  bool RefreshShown() { return chooser().btnRefresh->entity().activeInHierarchy(); }
  SkillName FirstOffer() { return chooser().btnSkills[0]->skillType; }
  void WatchVideo() {
    chooser().btnRefresh->Click();
    Step();
  }

  engine::ScriptedRewardedVideo videos;
  std::unique_ptr<PlayerTempData> progress;
  MainUI* ui = nullptr;
};

TEST_F(RerollWorld, EachWatchedVideoRollsANewOfferAndKeepsTheGamePaused) {
  OfferOnly(SkillName::KNIFE);
  Post(EventID::CHARACTER_LEVELUP);
  ASSERT_EQ(FirstOffer(), SkillName::KNIFE);
  ASSERT_TRUE(RefreshShown());

  // The open offer is not touched by this. Only a new roll can bring the other skill to the
  // button.
  OfferOnly(SkillName::BALL);
  WatchVideo();
  EXPECT_EQ(FirstOffer(), SkillName::BALL);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(chooser().pendingPicks(), 1) << "the re-roll is not a pick";

  ASSERT_TRUE(RefreshShown()) << "every video buys another roll";
  OfferOnly(SkillName::KNIFE);
  Step();  // the next video loads
  WatchVideo();
  EXPECT_EQ(FirstOffer(), SkillName::KNIFE);

  // The single pending pick is used up here, so the chooser lets the game run again.
  chooser().btnSkills[0]->entity().GetComponent<engine::Button>()->Click();
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(RerollWorld, OnlyItsOwnRewardWhileOpenRerolls) {
  OfferOnly(SkillName::KNIFE);
  Post(EventID::CHARACTER_LEVELUP);
  RewardedAdService& ads = *world.FindObjectOfType<RewardedAdService>();
  // From here on any roll would show BALL, so KNIFE staying on the button proves that nothing was
  // rolled.
  OfferOnly(SkillName::BALL);

  ads.collectRewards(6);
  EXPECT_EQ(FirstOffer(), SkillName::KNIFE) << "the revive's video";
  EXPECT_TRUE(RefreshShown());

  chooser().btnSkills[0]->entity().GetComponent<engine::Button>()->Click();
  ads.collectRewards(chooser().idReward);
  EXPECT_EQ(FirstOffer(), SkillName::KNIFE) << "a closed chooser rolls nothing";
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
}  // namespace swarmbreak::testing
