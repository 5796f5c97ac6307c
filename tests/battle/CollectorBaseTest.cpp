/*
 * Follows pick-ups from the touch to their effect. A touched item first hops away as a tween, then
 * enters tfNormalCollectFinish2, from where it is pulled in step by step until it is within reach,
 * gives the effect of its tag and goes back to its pool. A magnet sets isMagnetCollecting and
 * pulls the gems in from any distance, while ordinary pick-ups wait until it lets go. Some tests
 * drop items into the circle and play the whole path; others put references straight into the list
 * to skip the hop.
 */
#include "battle/CollectorBase.h"

#include <gtest/gtest.h>

#include "battle/SkillHandle.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "tests/battle/CollectorBaseFixture.h"

namespace swarmbreak {
namespace {

class CollectorBaseTest : public testing::CollectorWorld {
 protected:
  // Drops `tag` inside the circle and plays until it has been collected.
  engine::Entity* Collect(const std::string& tag, engine::Vec3 at = {0.5f, 0.5f, 0}) {
    engine::Entity* item = Drop(tag, at);
    // Long enough for both the hop and the pull, so the item is expected to be back in its pool
    // when it is returned.
    Advance(1.5);
    return item;
  }
};

TEST_F(CollectorBaseTest, APullStepMovesTheLongerAxisAtFullSpeedAndTheShorterInProportion) {
  struct Case {
    engine::Vec3 item;
    bool isUpSpeed;
    engine::Vec3 after;
  };
  const engine::Vec3 target{1, 1, -2};
  // The longer axis moves 0.165, the shorter its share: 2 right and 4 above gives 0.165 × 2 / 4 =
  // 0.0825 on x. With the magnet's 0.22 the same item moves 0.11. In the third case x is 0.3 off
  // and stays put, although its share would be about 0.025. The depth takes the target's -2 at
  // once.
  const Case cases[] = {
      {{3, 5, 0}, false, {3 - 0.0825f, 5 - 0.165f, -2}},   // 2 right, 4 above
      {{-3, 2, 0}, false, {-3 + 0.165f, 2 - 0.04125f, -2}}, // 4 left, 1 above
      {{1.3f, -1, 0}, false, {1.3f, -1 + 0.165f, -2}},      // near on x: only y moves
      {{5, 1, 0}, false, {5 - 0.165f, 1, -2}},              // level: x at full speed
      {{3, 5, 0}, true, {3 - 0.11f, 5 - 0.22f, -2}},        // a magnet pulls faster
  };
  for (const Case& c : cases) {
    engine::Entity* item = world.CreateEntity("Item");
    item->transform().SetPosition(c.item);
    bool finished = false;
    // One call is one step; no frame runs in between, so the collector's own update cannot add to
    // the movement.
    collector->MoveToTarget(target, item->transform(), [&] { finished = true; }, c.isUpSpeed);
    const engine::Vec3 at = item->transform().position();
    EXPECT_FALSE(finished);
    EXPECT_NEAR(at.x, c.after.x, 1e-5f) << c.item.x << "," << c.item.y;
    EXPECT_NEAR(at.y, c.after.y, 1e-5f) << c.item.x << "," << c.item.y;
    EXPECT_EQ(at.z, c.after.z);
  }
}

TEST_F(CollectorBaseTest, AnItemWithinReachOnBothAxesArrivesWithoutMoving) {
  engine::Entity* item = world.CreateEntity("Item");
  // Both offsets are 0.3. The same x offset did not finish the pull in the test above, as y was
  // still 2 away: arrival needs both axes.
  item->transform().SetPosition({1.3f, 0.7f, 0});
  bool finished = false;
  collector->MoveToTarget({1, 1, 0}, item->transform(), [&] { finished = true; }, false);
  EXPECT_TRUE(finished);
  EXPECT_EQ(item->transform().position(), engine::Vec3(1.3f, 0.7f, 0));
}

TEST_F(CollectorBaseTest, ATouchedItemHopsAwayFirstAndIsPulledInOnlyAfterTheHop) {
  struct Case {
    engine::Vec3 at;
    float hopY;
  };
  // Level with the collector counts as below: it hops down, then comes up.
  for (const Case& c : {Case{{0.6f, 0, 0}, -1.5f}, Case{{0, 0.6f, 0}, 1.5f}}) {
    engine::Entity* gem = Drop(std::string(StringConst::TAG_EXP), c.at);
    Frames(2);
    ASSERT_TRUE(engine::Tweens::IsTweening(*gem)) << c.hopY;
    // While the hop lasts the item must not be in the pull list, or hop and pull would both move
    // it. The hop is purely vertical, so x stays where it was dropped.
    while (engine::Tweens::IsTweening(*gem)) {
      EXPECT_TRUE(collector->tfNormalCollectFinish2.empty());
      EXPECT_NEAR(gem->transform().position().x, c.at.x, 1e-5f);
      Frames(1);
    }
    EXPECT_NEAR(gem->transform().position().y, c.at.y + c.hopY, 1e-5f);
    ASSERT_EQ(collector->tfNormalCollectFinish2.size(), 1u);
    // The counter runs on through both cases, so the second is measured from what the first left.
    const int taken = Count(EventID::CHARACTER_TAKE_EXP);
    Listen({EventID::CHARACTER_TAKE_EXP});
    Advance(1);
    EXPECT_FALSE(Out(gem));
    EXPECT_TRUE(collector->tfNormalCollectFinish2.empty());
    EXPECT_EQ(Count(EventID::CHARACTER_TAKE_EXP), taken + 1);
    // The next round calls Listen again; without this the fixture would be registered twice for
    // the same event.
    EventDispatcher::Instance().RemoveListeners(this);
  }
}

TEST_F(CollectorBaseTest, EachPickUpGivesItsEffect) {
  bonus.BonusGold = 1.1f;
  Listen({EventID::CHARACTER_TAKE_GOLD, EventID::CHARACTER_TAKE_BOMB, EventID::CHARACTER_TAKE_GACHA});
  struct GoldCase {
    std::string_view tag;
    int gold;
  };
  // The bonus of 1.1 applies to 1000, 3000 and 9000 gold.
  for (const GoldCase& c : {GoldCase{StringConst::TAG_GOLD, 1100}, GoldCase{StringConst::TAG_GOLD_2, 3300},
                            GoldCase{StringConst::TAG_GOLD_3, 9900}}) {
    // GoldReceived is a running total, so each coin is measured as a difference.
    const int before = GameDynamicData::GoldReceived;
    Collect(std::string(c.tag));
    EXPECT_EQ(GameDynamicData::GoldReceived - before, c.gold) << c.tag;
    EXPECT_EQ(std::get<int>(params.back()), c.gold) << c.tag;
  }
  EXPECT_EQ(Count(EventID::CHARACTER_TAKE_GOLD), 3);

  Collect("Exp2");  // 50 experience: levels 1 to 3 cost 5, 15 and 30
  EXPECT_EQ(hero->level, 4);
  // 5 + 15 + 30 uses up all 50: experience that just meets the cost still gives the level, and one
  // gem can give several.
  EXPECT_EQ(hero->currExp, 0);
  Collect("Exp3");  // 250: levels 4 to 6 cost 50, 70 and 95
  EXPECT_EQ(hero->level, 7);
  // 250 - 50 - 70 - 95 = 35, and the remainder is kept towards the next level.
  EXPECT_EQ(hero->currExp, 35);

  // The hit points are lowered first so that there is room for the full 30 of healing.
  hero->SetHpRemaining(10);
  Collect("Meat");
  EXPECT_EQ(hero->HpRemaining(), 10 + 30);

  Collect("Bomb");
  EXPECT_EQ(Count(EventID::CHARACTER_TAKE_BOMB), 1);
  Collect("BoxGacha");
  Collect("BoxGachaRV");
  EXPECT_EQ(Count(EventID::CHARACTER_TAKE_GACHA), 2);
  EXPECT_TRUE(pools().Spawned(StringConst::POOL_ITEM_NAME).empty());
  EXPECT_TRUE(pools().Spawned(StringConst::POOL_EXP_NAME).empty());
}

TEST_F(CollectorBaseTest, APickUpLyingInTheCircleIsCollectedOnce) {
  Listen({EventID::CHARACTER_TAKE_GOLD});
  engine::Entity* gold = Collect(std::string(StringConst::TAG_GOLD));
  // The gold was taken during Collect; the extra time would show a second count if the item were
  // handled again.
  Advance(2);
  EXPECT_FALSE(Out(gold));
  EXPECT_EQ(Count(EventID::CHARACTER_TAKE_GOLD), 1);
  EXPECT_EQ(GameDynamicData::GoldReceived, 1000);
}

TEST_F(CollectorBaseTest, AGemOnItsWayInWhenAMagnetArrivesCountsOnce) {
  Listen({EventID::CHARACTER_TAKE_EXP});
  engine::Entity* gem = Drop(std::string(StringConst::TAG_EXP), {0, 1, 0});
  // A magnet lets go with three gems left. These three lie far off, so the pull lasts just until
  // the near gem is in: four gems, one collected, three left.
  for (float y : {30.0f, 31.0f, 32.0f}) Drop(std::string(StringConst::TAG_EXP), {0, y, 0});
  // The magnet arrives first, so the gem behind it is both on its way in and
  // one of the magnet's.
  collector->tfNormalCollectFinish2 = {Drop("Magnet", {0.1f, 0.1f, 0})->ref(), gem->ref()};
  // The magnet already lies within reach and arrives at once, while the gem, 1 away on y, is still
  // on its way.
  Frames(2);
  ASSERT_TRUE(collector->isMagnetCollecting);
  Advance(2);
  EXPECT_FALSE(Out(gem));
  EXPECT_EQ(Count(EventID::CHARACTER_TAKE_EXP), 1);
  EXPECT_FALSE(collector->isMagnetCollecting);
  EXPECT_TRUE(collector->tfNormalCollectFinish2.empty());
}

TEST_F(CollectorBaseTest, AMagnetPullsEveryGemAndLetsGoWithThreeLeftWhichAreCollectedAfterwards) {
  Listen({EventID::CHARACTER_TAKE_MAGNET, EventID::MAGNET_END_EFFECT, EventID::CHARACTER_TAKE_EXP});
  std::vector<engine::Entity*> gems;
  for (int i = 0; i < 10; ++i) gems.push_back(Drop(std::string(StringConst::TAG_EXP), {2.0f + i, -3, 0}));
  engine::Entity* far = gems.back();
  far->transform().SetPosition({40, 30, 0});  // off the screen: the magnet still takes it
  // Two magnets touched at once: the second finds the pull already on.
  Drop("Magnet", {0.3f, 0.3f, 0});
  Drop("Magnet", {0.3f, 0.3f, 0});
  engine::Entity* gold = nullptr;
  // The limit of 1200 frames turns a pull that never ends into a failed count below instead of a
  // test that hangs.
  for (int frame = 0; frame < 1200 && Count(EventID::MAGNET_END_EFFECT) == 0; ++frame) {
    Frames(1);
    // Gold touched during the pull waits for it to end.
    if (collector->isMagnetCollecting && !gold) gold = Drop(std::string(StringConst::TAG_GOLD), {0.2f, -0.2f, 0});
    if (collector->isMagnetCollecting) {
      EXPECT_TRUE(collector->tfNormalCollectFinish2.empty());
    }
  }
  EXPECT_EQ(Count(EventID::CHARACTER_TAKE_MAGNET), 1);
  EXPECT_EQ(Count(EventID::MAGNET_END_EFFECT), 1);
  // Ten gems less the three at which the pull lets go.
  EXPECT_EQ(Count(EventID::CHARACTER_TAKE_EXP), 7);
  EXPECT_FALSE(collector->isMagnetCollecting);
  ASSERT_EQ(pools().Spawned(StringConst::POOL_EXP_NAME).size(), 3u);
  EXPECT_TRUE(Out(far));
  EXPECT_TRUE(Out(gold));

  // The three left behind are ordinary pick-ups again, the one far away too
  // once the hero comes near.
  collector->circleCollider->SetRadius(4);
  Advance(2);
  EXPECT_FALSE(Out(gold));
  // Seven from the pull and the two others left behind, which now lie within the widened circle.
  // The far gem is still outside it and makes ten once the hero stands there.
  EXPECT_EQ(Count(EventID::CHARACTER_TAKE_EXP), 9);
  hero->transform().SetPosition(far->transform().position());
  Advance(2);
  EXPECT_TRUE(pools().Spawned(StringConst::POOL_EXP_NAME).empty());
  EXPECT_EQ(Count(EventID::CHARACTER_TAKE_EXP), 10);
}

TEST_F(CollectorBaseTest, AGemTakenAwayDuringAPullCountsAsDoneSoThePullStillEnds) {
  Listen({EventID::MAGNET_END_EFFECT});
  // Five gems are more than the three at which the pull lets go, so it is still on when they are
  // taken away.
  for (int i = 0; i < 5; ++i) Drop(std::string(StringConst::TAG_EXP), {0, 30.0f + i, 0});
  collector->tfNormalCollectFinish2 = {Drop("Magnet", {0.1f, 0.1f, 0})->ref()};
  Frames(2);
  ASSERT_TRUE(collector->isMagnetCollecting);
  // No gem can arrive any more. If the vanished ones did not count as done, isMagnetCollecting
  // would stay set and ordinary pick-ups would wait for good.
  pools().DespawnAll(StringConst::POOL_EXP_NAME);
  Frames(2);
  EXPECT_EQ(Count(EventID::MAGNET_END_EFFECT), 1);
  EXPECT_FALSE(collector->isMagnetCollecting);
}

TEST_F(CollectorBaseTest, ATagOutsideThePickUpsIsNotTouchedAndReportedWhenItReachesTheHero) {
  engine::LogCapture log;
  engine::Entity* rock = Drop("Rock", {0.5f, 0, 0});
  Frames(3);
  EXPECT_FALSE(engine::Tweens::IsTweening(*rock));
  EXPECT_TRUE(collector->tfNormalCollectFinish2.empty());
  rock->transform().SetPosition({0.1f, 0, 0});
  // A touch does not queue this tag, so the rock is put into the list by hand to reach the report.
  // It still goes back to its pool, or it would stay in play.
  collector->tfNormalCollectFinish2 = {rock->ref()};
  Frames(2);
  EXPECT_TRUE(log.Contains("Rock : Tag is not define in CollectorBase"));
  EXPECT_FALSE(Out(rock));
}

TEST_F(CollectorBaseTest, TheCircleGrowsWithTheMagnetRangeBonusAfterEachLearn) {
  SkillHandle* skills = hero->entity().AddComponent<SkillHandle>();
  skills->stats.RangeCollectorRatio = 1.5f;
  // The hero got its SkillHandle after the collector was made, so the collector has to pick up the
  // ratio when this event comes: radius 1 × 1.5.
  Post(EventID::SKILL_LEVEL_UP_AFTER);
  EXPECT_FLOAT_EQ(collector->circleCollider->radius(), 1.5f);
  EXPECT_EQ(collector->entity().layer(), engine::Layers::NameToLayer(CollectorBase::MASK_COLLECT_S));
}

}  // namespace
}  // namespace swarmbreak
