/*
 * Plays the chest popup from the draw of a reward to the close. Opening draws an outcome and
 * raises the skills at once into resultData; the cards then only present those results one by one,
 * until a skip lays them all out in items and the close button resumes the game. The game is
 * paused meanwhile, so the tests move real time with Wait and add up the popup's own durations to
 * land inside a chosen phase. The video variant starts with one card and adds two for a watched
 * video.
 */
#include "weapons/ChestRewardUI.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/RigLibrary.h"
#include "engine/core/Clock.h"
#include "engine/platform/ScriptedRewardedVideo.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiComponents.h"
#include "store/RewardedAdService.h"
#include "tests/battle/SkillFixture.h"
#include "weapons/ChestRewardUI_RV.h"
#include "weapons/ItemSkillReward.h"
#include "weapons/WeaponComponents.h"

namespace swarmbreak::testing {
namespace {

// How long one large card stays up when nobody presses anything: the chest
// opens, the card spins in and rises, its icon slides aside, then it is read.
constexpr double kOpening = ChestRewardUI::OpeningMs / 1000;
// The spin is not included: a wait for a whole card adds SpinSeconds to this.
constexpr double kCard = ItemSkillReward::RiseSeconds + ItemSkillReward::SlideSeconds + ItemSkillReward::ReadMs / 1000;

// The shipped chests over a hero holding the kunai, with the game paused as
// the battle screen pauses it.
class ChestWorld : public SkillWorld {
 protected:
  ChestWorld() {
    engine::RegisterUiComponents();
    engine::RegisterAnimComponents();
    RegisterWeaponComponents();
    engine::RigLibrary::Instance().SetRoot(SWARMBREAK_CONTENT_DIR "/rigs");
    RewardedAdService::UseVideos(&videos);
  }
  // Both settings are static and outlive the fixture: the ad service would keep a pointer to the
  // destroyed videos member, and a test that ends paused would hand a stopped clock to the next
  // one.
  ~ChestWorld() override {
    RewardedAdService::UseVideos(nullptr);
    engine::Time::SetTimeScale(1);
  }

  // Each call builds a new screen with its own ad service, and ads follows the latest one. The
  // popup is returned after one frame has run.
  template <class Popup = ChestRewardUI>
  Popup& MakeChest(const char* path = "UI/Battle/ChestRewardUI") {
    const engine::Template* chest = engine::TemplateLibrary::Instance().Load(path);
    EXPECT_NE(chest, nullptr);
    engine::Entity* screen = world.CreateEntity("Screen");
    ads = screen->AddComponent<RewardedAdService>();
    Popup* popup = chest->Instantiate(world, screen)->template GetComponent<Popup>();
    Frames(1);
    return *popup;
  }
  void OpenPaused(ChestRewardUI& chest) {
    engine::Time::SetTimeScale(0);
    chest.Open();
  }
  // Real time passes; the game stands still.
  void Wait(double seconds) {
    Advance(seconds);
    // The scripted videos are stepped here by hand, after the world and in one step for the whole
    // span, so a started video moves on only during a Wait.
    videos.Update(static_cast<float>(seconds));
  }
  // Looks through the whole hierarchy, so a button under a hidden parent counts as hidden, and so
  // does a missing button.
  static bool Shown(const engine::Button* button) { return button && button->entity().activeInHierarchy(); }

  engine::ScriptedRewardedVideo videos;
  RewardedAdService* ads = nullptr;
};

TEST_F(ChestWorld, AnOutcomeIsDrawnByItsWeight) {
  MakeHero({});
  ChestRewardUI& chest = MakeChest();
  chest.rewards = {{1, 70}, {2, 30}};
  // The weights add up to 70 and then 100, and a roll equal to a sum still belongs to it: 70 gives
  // one card, 71 gives two.
  const std::pair<int, int> rolls[] = {{0, 1}, {69, 1}, {70, 1}, {71, 2}, {99, 2}};
  for (auto [roll, count] : rolls) EXPECT_EQ(chest.DrawReward(roll).countItem, count) << "roll " << roll;

  int firsts = 0;
  constexpr int draws = 2000;
  for (int i = 0; i < draws; ++i) {
    chest.Open();
    firsts += chest.playerReward.countItem == 1;
  }
  // The standard deviation of the share is sqrt(0.7 * 0.3 / 2000), about 0.01, so the tolerance is
  // roughly three of them.
  EXPECT_NEAR(firsts / double(draws), 0.7, 0.03);

  chest.rewards = {{4, 0}, {5, 0}};
  EXPECT_EQ(chest.DrawReward(0).countItem, 4) << "weights adding up to nothing take the first outcome";
}

TEST_F(ChestWorld, EveryGrantAsksAfreshWhichSkillCanStillRise) {
  MakeHero({});
  // The hero starts with the kunai at level 1, so three learns bring it to 4, one short of its
  // top.
  Learn(SkillName::PISTOL, 3);
  ASSERT_EQ(progress->GetLevelSkill(SkillName::PISTOL), 4);
  ChestRewardUI& chest = MakeChest();
  LearnedSkills learned;

  const std::vector<ElementSkillUIData> granted = chest.GetResultSkill(3);

  // The first grant takes the kunai to 5 and leaves nothing that can rise, so the other two fall
  // back to meat, whose number counts up from 1. Choosing all three skills up front would have
  // granted the kunai past its top.
  const std::vector<ElementSkillUIData> expected = {
      {SkillName::PISTOL, 5}, {SkillName::DEFAULT_MEAT, 1}, {SkillName::DEFAULT_MEAT, 2}};
  EXPECT_EQ(granted, expected);
  EXPECT_EQ(learned.names, (std::vector<SkillName>{SkillName::PISTOL, SkillName::DEFAULT_MEAT, SkillName::DEFAULT_MEAT}));
}

// No hero is made here, so Open must stop before it grants anything or activates the popup.
TEST_F(ChestWorld, WithoutAHeroTheChestStaysShut) {
  ChestRewardUI& chest = MakeChest();
  chest.Open();
  EXPECT_FALSE(chest.entity().activeSelf());
  EXPECT_TRUE(chest.resultData.empty());
}

TEST_F(ChestWorld, CardsComeOneByOneOnRealTimeAndTellTheSkill) {
  MakeHero({});
  ChestRewardUI& chest = MakeChest();
  // A single outcome makes the draw certain, so the number of cards is known.
  chest.rewards = {{3, 100}};
  OpenPaused(chest);
  ASSERT_EQ(chest.resultData.size(), 3u) << "the skills are raised as the chest opens";
  EXPECT_EQ(chest.curItem, nullptr);
  EXPECT_FALSE(chest.canSkip);

  // The extra 0.05 s here and in later waits steps just past the moment under test, so frame
  // rounding can't leave the popup in the previous phase.
  Wait(kOpening + 0.05);
  ItemSkillReward* first = chest.curItem;
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(chest.canSkip);
  EXPECT_GT(engine::RectTransform::Of(first->entity()).anchoredPosition.y, chest.tfChest->anchoredPosition.y)
      << "it comes out of the chest";
  EXPECT_FALSE(first->goContent->activeSelf());
  EXPECT_EQ(first->imgIcon->sprite, "gift_box") << "the box shows until the spin ends";

  Wait(ItemSkillReward::SpinSeconds + 0.05);
  EXPECT_EQ(first->imgIcon->sprite, "icon_skill_pistol");
  Wait(ItemSkillReward::RiseSeconds + ItemSkillReward::SlideSeconds);
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(first->entity()).anchoredPosition.y, ItemSkillReward::RiseToY);
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(*first->goItem).anchoredPosition.x, first->moveX);
  EXPECT_TRUE(first->goContent->activeSelf());
  EXPECT_EQ(first->tmpTitle->text, "Kunai");
  EXPECT_EQ(first->tmpContent->text, "Skill/PISTOL/2") << "no texts given: the term of the level reached";
  // The first grant raised the starting kunai from level 1 to 2, so two pips are lit.
  int lit = 0;
  for (engine::Image* pip : first->highlights) lit += pip->entity().activeSelf();
  EXPECT_EQ(lit, 2);

  // The chest plays its opening again before the next card, so reading time alone would not bring
  // the second one out.
  Wait(ItemSkillReward::ReadMs / 1000 + kOpening + 0.1);
  ASSERT_NE(chest.curItem, nullptr);
  EXPECT_EQ(chest.curItem->elementData, chest.resultData[1]) << "the second card replaced the first";
  // The index has already moved past the card on show: the card of resultData[1] is up while it
  // reads 2.
  EXPECT_EQ(chest.indexShow, 2);
  EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(ChestWorld, SkippingTheSecondCardLaysOutAllThreeAndOffersTheClose) {
  MakeHero({});
  ChestRewardUI& chest = MakeChest();
  chest.rewards = {{3, 100}};
  OpenPaused(chest);
  const float chestY = chest.tfChest->anchoredPosition.y;
  // One opening, the whole first card and a second opening, then 0.2 s into the second card's
  // spin.
  Wait(kOpening + ItemSkillReward::SpinSeconds + kCard + kOpening + 0.2);
  ASSERT_EQ(chest.indexShow, 2);
  ASSERT_TRUE(chest.canSkip) << "the second card is spinning";

  chest.btnSkip->Click();
  EXPECT_EQ(chest.curItem, nullptr);
  // The third card never had its own turn; the skip builds it straight from resultData.
  EXPECT_EQ(chest.items.size(), 3u);
  EXPECT_TRUE(chest.isEndReward);
  EXPECT_TRUE(Shown(chest.btnClose));
  EXPECT_FALSE(Shown(chest.btnSkip));
  Wait(ChestRewardUI::ChestDropSeconds + 0.05);
  EXPECT_FLOAT_EQ(chest.tfChest->anchoredPosition.y, chestY - ChestRewardUI::ChestDropOnSkip);
  for (size_t i = 0; i < chest.items.size(); ++i) {
    EXPECT_EQ(chest.items[i]->elementData, chest.resultData[i]);
    EXPECT_EQ(chest.items[i]->entity().transform().parent(), chest.tfParentGroup);
  }

  const size_t before = chest.items.size();
  chest.btnSkip->Click();
  EXPECT_EQ(chest.items.size(), before) << "a second skip changes nothing";
}

TEST_F(ChestWorld, ClosingResumesTheGameOnceTheChestIsFullyOpen) {
  MakeHero({});
  ChestRewardUI& chest = MakeChest();
  chest.rewards = {{1, 100}};
  OpenPaused(chest);
  // Called directly because the close button is not on show yet. A close during the opening must
  // be ignored, or the game would resume behind a popup that is still coming in.
  chest.OnClickClose();
  EXPECT_TRUE(chest.entity().activeSelf()) << "still zooming in";
  EXPECT_EQ(engine::Time::timeScale(), 0);

  Wait(kOpening + 0.1);
  chest.btnSkip->Click();
  ASSERT_TRUE(Shown(chest.btnClose));
  chest.btnClose->Click();
  // Time resumes on the click itself, while the popup stays active until its zoom out has
  // finished.
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(chest.items.empty());
  Wait(PopupUI::ZoomDuration + 0.05);
  EXPECT_FALSE(chest.entity().activeSelf());

  // The same popup is opened a second time, so the buttons and the chest's dropped position must
  // be reset by Open.
  OpenPaused(chest);
  EXPECT_FALSE(Shown(chest.btnClose)) << "the next chest starts over";
  EXPECT_TRUE(Shown(chest.btnSkip));
  EXPECT_FLOAT_EQ(chest.tfChest->anchoredPosition.y, chest.originPosChest.y);
}

TEST_F(ChestWorld, TheVideoChestGrantsTwoMoreCardsForItsOwnVideoOnly) {
  MakeHero({});
  auto& chest = MakeChest<ChestRewardUI_RV>("UI/Battle/ChestRewardUI_RV");
  OpenPaused(chest);
  ASSERT_EQ(chest.resultData.size(), 1u);
  EXPECT_TRUE(Shown(chest.btnRV));
  EXPECT_TRUE(Shown(chest.btnSkip)) << "the way past the video shows at once";

  // With its only card over, the video chest neither lays out nor closes by itself, because the
  // video can still add cards; the skip button is what ends it.
  Wait(kOpening + ItemSkillReward::SpinSeconds + kCard + 0.1);
  EXPECT_EQ(chest.curItem, nullptr);
  EXPECT_TRUE(Shown(chest.btnSkip)) << "its one card is over";
  EXPECT_FALSE(Shown(chest.btnClose));

  // The service announces a video by its reward id, and the chest must ignore an id other than its
  // own.
  ads->collectRewards(4);
  EXPECT_EQ(chest.resultData.size(), 1u) << "another screen's video";

  chest.btnRV->Click();
  // The click only starts the video; the update inside Wait lets it finish, and the grant makes 1
  // + 2 = 3 results.
  Wait(0.1);
  ASSERT_EQ(chest.resultData.size(), 3u);
  EXPECT_FALSE(Shown(chest.btnRV));
  EXPECT_EQ(engine::Time::timeScale(), 0);
  Wait(kOpening + 0.05);
  ItemSkillReward* second = chest.curItem;
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->elementData, chest.resultData[1]);
  // Runs out the second card and the next opening, which leaves the third card just out.
  Wait(ItemSkillReward::SpinSeconds + kCard + kOpening + 0.1);
  ASSERT_NE(chest.curItem, nullptr);
  EXPECT_EQ(chest.curItem->elementData, chest.resultData[2]);
  Wait(ItemSkillReward::SpinSeconds + kCard + 0.1);
  EXPECT_EQ(chest.curItem, nullptr);
  EXPECT_FALSE(chest.isEndReward) << "the skip button lays the cards out";

  chest.btnSkip->Click();
  EXPECT_EQ(chest.items.size(), 3u);
  EXPECT_TRUE(Shown(chest.btnClose));
  EXPECT_FALSE(Shown(chest.btnSkip));
}

// canSkip turns true only once a card is out, yet the video chest has to accept its skip button
// before that. Both openings are covered: the first card's, and the one that follows the video's
// grant.
TEST_F(ChestWorld, ASkipWhileAVideoChestCardIsStillComingLaysTheCardsOut) {
  struct Case {
    const char* when;
    bool afterVideo;
    size_t cards;
  };
  const Case cases[] = {{"the first card opening", false, 1}, {"a card the video granted opening", true, 3}};
  MakeHero({});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    auto& chest = MakeChest<ChestRewardUI_RV>("UI/Battle/ChestRewardUI_RV");
    OpenPaused(chest);
    if (c.afterVideo) {
      Wait(kOpening + ItemSkillReward::SpinSeconds + kCard + 0.1);
      // Reporting the video directly takes no time, so the granted card is still in its opening
      // when the skip comes.
      chest.OnRVSuccess(chest.idReward);
    }
    ASSERT_FALSE(chest.canSkip);

    chest.btnSkip->Click();
    EXPECT_TRUE(chest.isEndReward);
    EXPECT_EQ(chest.items.size(), c.cards);
    EXPECT_TRUE(Shown(chest.btnClose));
    EXPECT_FALSE(Shown(chest.btnSkip));
    // Waits beyond the opening that the skip interrupted; a delayed step left running would bring
    // a card out over the finished layout.
    Wait(kOpening + 0.1);
    EXPECT_EQ(chest.curItem, nullptr) << "no card comes out after the skip";
  }
}

}  // namespace
}  // namespace swarmbreak::testing
