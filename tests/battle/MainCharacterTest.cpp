/*
 * Exercises the hero through its public calls and bus events: experience and levels, gold,
 * healing, run bonuses, death and revive, steering, and the real hero template. Most tests make a
 * hero, set `bonus` or fields directly, trigger something and read the hero, the profile and the
 * recorded posts. Experience, damage and gold take effect within the call, while movement, the hit
 * overlay and the untouchable time after a revive need Advance.
 */
#include "battle/MainCharacter.h"

#include <cmath>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/FindOpponentSystem.h"
#include "engine/anim/AnimComponents.h"
#include "engine/anim/RigLibrary.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsComponents.h"
#include "tests/battle/HeroFixture.h"

namespace swarmbreak {
namespace {

using ::testing::ElementsAre;
using ::testing::Each;
using engine::Vec2;
using engine::Vec3;

class MainCharacterTest : public testing::HeroWorld {};

TEST_F(MainCharacterTest, ARunStartsAtLevelOneWithTheBaseStatsAndTheDefaultWeapon) {
  MainCharacter& h = MakeHero();
  EXPECT_EQ(h.CurrentLevel(), 1);
  EXPECT_EQ(h.CurrentExp(), 0);
  EXPECT_EQ(h.HpMax(), 100);
  EXPECT_EQ(h.HpRemaining(), 100);
  EXPECT_FLOAT_EQ(h.moveSpeed, 2);
  EXPECT_EQ(h.GetAttack(), 3);
  // The default weapon reaches the skill container through the LearnInContainer hook, which the
  // fixture records.
  EXPECT_THAT(learned, ElementsAre(SkillName::PISTOL));
  EXPECT_EQ(GameDynamicData::mainCharacter, &h);
  EXPECT_TRUE(h.collider->enabled());
  EXPECT_TRUE(h.rigid->simulated());
}

TEST_F(MainCharacterTest, TheFirstGemGivesLevelTwoWithFiveLeftAndFiveAccountExperience) {
  MainCharacter& h = MakeHero();
  Listen({EventID::CHARACTER_LEVELUP, EventID::CHARACTER_TAKE_EXP});
  const int accountExp = profile().AccountExp;
  // One gem is worth 10 experience. Level 1 costs 5, which leaves 5 towards the 15 that level 2
  // costs.
  h.CollectItem(DropItem::EXP, 1);
  EXPECT_EQ(h.CurrentLevel(), 2);
  EXPECT_EQ(h.CurrentExp(), 5);
  EXPECT_EQ(h.NextLevelExp(), 15);
  EXPECT_EQ(profile().AccountExp, accountExp + 5);
  // The level-up is posted first, so whoever hears about the experience finds the new level
  // already set.
  EXPECT_THAT(posted, ElementsAre(EventID::CHARACTER_LEVELUP, EventID::CHARACTER_TAKE_EXP));
}

TEST_F(MainCharacterTest, OneBigPickUpGainsEveryLevelItPaysForThenReportsOnce) {
  MainCharacter& h = MakeHero();
  Listen({EventID::CHARACTER_LEVELUP, EventID::CHARACTER_TAKE_EXP});
  h.CollectExp(10);  // 100 experience: levels cost 5, 15, 30 and 50
  EXPECT_EQ(h.CurrentLevel(), 5);
  EXPECT_EQ(h.CurrentExp(), 0);
  EXPECT_THAT(posted, ElementsAre(EventID::CHARACTER_LEVELUP, EventID::CHARACTER_LEVELUP, EventID::CHARACTER_LEVELUP,
                                  EventID::CHARACTER_LEVELUP, EventID::CHARACTER_TAKE_EXP));
}

TEST_F(MainCharacterTest, LevelCostsFollowTheExperienceBonusAndTheLastTwoLevelsCostTheSame) {
  MainCharacter& h = MakeHero();
  struct Case {
    int level;
    float bonusExp;
    // The bonus scales the cost, not the gain: 5 * 1.1 = 5.5 becomes 6.
    int cost;
  } cases[] = {{1, 1, 5}, {2, 1, 15}, {1, 1.1f, 6}, {97, 1, 19535}, {98, 1, 20305}, {99, 1, 20305}};
  for (const Case& c : cases) {
    // The cost is worked out on request from the current level and bonus, so setting both directly
    // is enough.
    h.level = c.level;
    bonus.BonusExp = c.bonusExp;
    EXPECT_EQ(h.NextLevelExp(), c.cost) << "level " << c.level << " bonus " << c.bonusExp;
  }
}

TEST_F(MainCharacterTest, AtTheCapExperienceIsStillSpentButNoLevelIsGained) {
  MainCharacter& h = MakeHero();
  h.level = 98;
  h.currExp = 20300;
  Listen({EventID::CHARACTER_LEVELUP});
  h.CollectExp(1);  // 20310: level 98 costs 20305
  EXPECT_EQ(h.CurrentLevel(), 99);
  EXPECT_EQ(h.CurrentExp(), 5);

  // The 5 left over plus 40610 make 40615. Taking 20305 twice leaves 5 again, and the level stays
  // at 99.
  h.CollectExp(4061);  // 40615: two more costs of 20305 are spent at the cap
  EXPECT_EQ(h.CurrentLevel(), 99);
  EXPECT_EQ(h.CurrentExp(), 5);
  EXPECT_EQ(Count(EventID::CHARACTER_LEVELUP), 1);
}

TEST_F(MainCharacterTest, GoldReachesTheProfileAtOnceWithTheBonusEvenWhenTheHeroIsDown) {
  MainCharacter& h = MakeHero();
  bonus.BonusGold = 1.1f;
  Listen({EventID::CHARACTER_TAKE_GOLD});
  const int64_t gold = profile().GetNumber(Currency::GOLD);
  // 3000 * 1.1 = 3300 goes to the profile, the run's tally and the event alike; the later 1000
  // adds 1100.
  h.CollectItem(DropItem::GOLD, 3000);
  EXPECT_EQ(profile().GetNumber(Currency::GOLD), gold + 3300);
  EXPECT_EQ(GameDynamicData::GoldReceived, 3300);

  h.TakeDamage(nullptr, 1000, 0, 1.5f, SkillName::NONE);
  ASSERT_FALSE(h.IsAlive());
  h.CollectGold(1000);
  EXPECT_EQ(profile().GetNumber(Currency::GOLD), gold + 4400);
  EXPECT_EQ(GameDynamicData::GoldReceived, 4400);
  ASSERT_EQ(params.size(), 2u);
  EXPECT_EQ(std::get<int>(params[0]), 3300);
  EXPECT_EQ(std::get<int>(params[1]), 1100);

  // Only 100 below the limit, so the 1100 to come would overflow an int if it were simply added.
  GameDynamicData::GoldReceived = std::numeric_limits<int>::max() - 100;
  h.CollectGold(1000);
  EXPECT_EQ(GameDynamicData::GoldReceived, std::numeric_limits<int>::max()) << "the tally saturates";
}

TEST_F(MainCharacterTest, MeatHealsThirtyPercentUpToTheMaximumAndShowsTheFullHeal) {
  struct Case {
    int before;
    // The heal is 30 of a maximum of 100. From 90 only 10 fit, yet healAmount still reports 30.
    int after;
  } cases[] = {{100, 100}, {90, 100}, {50, 80}, {1, 31}};
  MainCharacter& h = MakeHero();
  for (const Case& c : cases) {
    h.SetHpRemaining(c.before);
    GameDynamicData::healAmount = 0;
    h.CollectItem(DropItem::MEAT, 1);
    EXPECT_EQ(h.HpRemaining(), c.after) << "from " << c.before;
    EXPECT_EQ(GameDynamicData::healAmount, 30) << "from " << c.before;
  }
  // With no hit points left the hero is down: meat neither heals nor reports an amount.
  h.SetHpRemaining(0);
  GameDynamicData::healAmount = 0;
  h.CollectMeat();
  EXPECT_EQ(h.HpRemaining(), 0);
  EXPECT_EQ(GameDynamicData::healAmount, 0);
}

TEST_F(MainCharacterTest, BonusesRefreshTheMaximumAndKeepTheDamageTaken) {
  MainCharacter& h = MakeHero();
  h.SetHpRemaining(40);
  bonus.HpRatio = 1.1f;
  bonus.MoveSpeedRatio = 1.5f;
  EventDispatcher::Instance().PostEvent(EventID::SKILL_LEVEL_UP_AFTER, nullptr, SkillName::HP_MAX_BONUS);
  EXPECT_EQ(h.HpMax(), 110);
  // The 60 points of damage are kept while the maximum grows: 110 - 60 = 50.
  EXPECT_EQ(h.HpRemaining(), 50);
  EXPECT_FLOAT_EQ(h.moveSpeed, 3);
}

TEST_F(MainCharacterTest, AHitPointBonusLearnedWhileDownRaisesTheMaximumButOnlyTheReviveRaisesTheHero) {
  MainCharacter& h = MakeHero();
  Listen({EventID::CHARACTER_DIE});
  h.TakeDamage(nullptr, 150, 0, 1.5f, SkillName::NONE);  // 50 below nothing
  bonus.HpRatio = 2;  // 100 more at most
  // Keeping the damage taken would lift -50 by 100 to 50 and bring the hero back without a revive;
  // that must not happen.
  EventDispatcher::Instance().PostEvent(EventID::SKILL_LEVEL_UP_AFTER, nullptr, SkillName::HP_MAX_BONUS);
  EXPECT_FALSE(h.IsAlive());
  EXPECT_EQ(h.HpMax(), 200);

  Post(EventID::CHARACTER_REVIVE);
  EXPECT_TRUE(h.IsAlive());
  EXPECT_EQ(h.HpRemaining(), 200) << "the revive brings the hero back at its new maximum";
  // The second hit has to wait until the untouchable time is over, or it would do nothing.
  Advance(MainCharacter::ReviveUntouchableSeconds + 0.1);
  h.TakeDamage(nullptr, 500, 0, 1.5f, SkillName::NONE);
  EXPECT_EQ(Count(EventID::CHARACTER_DIE), 2);
}

TEST_F(MainCharacterTest, TheHeroDiesOnceAndComesBackOnlyOnceWithItsProgress) {
  MainCharacter& h = MakeHero();
  Listen({EventID::CHARACTER_DIE, EventID::CHARACTER_TAKE_BOMB});
  h.CollectExp(1);  // level 2 with 5 experience
  h.TakeDamage(nullptr, 150, 0, 1.5f, SkillName::NONE);
  h.TakeDamage(nullptr, 10, 0, 1.5f, SkillName::NONE);  // a dead hero takes no more hits
  EXPECT_FALSE(h.IsAlive());
  EXPECT_EQ(Count(EventID::CHARACTER_DIE), 1);
  h.CollectExp(10);
  EXPECT_EQ(h.CurrentExp(), 5);  // nor experience

  Post(EventID::CHARACTER_REVIVE);
  EXPECT_EQ(h.HpRemaining(), h.HpMax());
  EXPECT_EQ(h.CurrentLevel(), 2);
  EXPECT_EQ(h.CurrentExp(), 5);
  // Still a single entry: the revive does not learn the default weapon a second time.
  EXPECT_THAT(learned, ElementsAre(SkillName::PISTOL));

  // A second chance: the crowd is blown away and, for a moment, nothing hurts.
  EXPECT_EQ(Count(EventID::CHARACTER_TAKE_BOMB), 1);
  h.TakeDamage(nullptr, 150, 0, 1.5f, SkillName::NONE);
  EXPECT_TRUE(h.IsAlive());
  EXPECT_EQ(h.HpRemaining(), h.HpMax());
  EXPECT_TRUE(h.IsUntouchable());
  Advance(MainCharacter::ReviveUntouchableSeconds + 0.1);
  EXPECT_FALSE(h.IsUntouchable());

  h.TakeDamage(nullptr, 150, 0, 1.5f, SkillName::NONE);
  // The run's one revive is spent, so this post leaves the hero down.
  Post(EventID::CHARACTER_REVIVE);
  EXPECT_FALSE(h.IsAlive());
  EXPECT_EQ(Count(EventID::CHARACTER_DIE), 2);
}

TEST_F(MainCharacterTest, AHurtHeroShowsTheHitOverlayForAMoment) {
  MainCharacter& h = MakeHero();
  h.goDamage = world.CreateEntity("Hurt", &h.entity());
  // Hidden first, so that finding it active can only come from the hit.
  h.goDamage->SetActive(false);
  h.TakeDamage(nullptr, 10, 0, 1.5f, SkillName::NONE);
  EXPECT_TRUE(h.goDamage->activeSelf());
  Advance(0.2);
  EXPECT_FALSE(h.goDamage->activeSelf());
}

// The stick's tilt only steers: a light touch moves the hero as fast as a full
// one, and only in the fixed physics step.
TEST_F(MainCharacterTest, TheStickSteersAtFullSpeedWhateverItsTilt) {
  struct Case {
    const char* name;
    Vec2 drag;  // screen pixels, y down
    Vec2 direction;
    float scaleX;  // the model is drawn facing left
  } cases[] = {
      {"light touch left", {-6, 0}, {-1, 0}, 1},
      {"full tilt right", {64, 0}, {1, 0}, -1},
      {"half tilt up", {0, -30}, {0, 1}, -1},
      {"diagonal down left", {-20, 20}, {-0.70710677f, -0.70710677f}, 1},
  };
  for (const Case& c : cases) {
    MainCharacter& h = MakeHero();
    HoldStick(c.drag);
    const Vec3 from = h.transform().position();
    // Movement happens in fixed steps, which need not add up to exactly one second. The distance
    // is therefore checked against the fixed time that really passed, at the base speed of 2.
    const double fixedStart = engine::Time::fixedTime();
    Advance(1.0);
    const float stepped = static_cast<float>(engine::Time::fixedTime() - fixedStart);
    const Vec3 moved = h.transform().position() - from;
    EXPECT_NEAR(moved.x, c.direction.x * 2 * stepped, 1e-3) << c.name;
    EXPECT_NEAR(moved.y, c.direction.y * 2 * stepped, 1e-3) << c.name;
    EXPECT_FLOAT_EQ(moved.z, 0) << c.name;
    EXPECT_TRUE(h.isMoving) << c.name;
    EXPECT_FLOAT_EQ(h.transform().localScale().x, c.scaleX) << c.name;
    ReleaseStick();
    // Destroyed at once, so the next case starts with a new hero, unaffected by this one's
    // position and facing.
    world.DestroyImmediate(&h.entity());
  }
}

TEST_F(MainCharacterTest, APausedGameMovesNoHero) {
  MainCharacter& h = MakeHero();
  HoldStick({64, 0});
  // Set after HoldStick, so the stick is already held when time stops.
  engine::Time::SetTimeScale(0);
  const Vec3 from = h.transform().position();
  Advance(0.5);
  EXPECT_EQ(h.transform().position(), from);
  // The time scale is static, so it is set back for whatever runs next.
  engine::Time::SetTimeScale(1);
}

TEST_F(MainCharacterTest, TheHeroTemplateBuildsAPlayerWithItsRigCollectorAndSkillHolder) {
  // Component types, rigs and layers must all be known before the template is loaded and
  // instantiated below.
  engine::RegisterAnimComponents();
  engine::RegisterPhysicsComponents();
  engine::RigLibrary::Instance().SetRoot(SWARMBREAK_CONTENT_DIR "/rigs");
  engine::Layers::Load(SWARMBREAK_CONTENT_DIR "/physics/layers.json");
  // Turns the layer names in templates into numbers; a negative number means the name is unknown
  // and is reported as a failure.
  engine::TemplateLibrary::Instance().SetLayerLookup([](std::string_view name, int& layer) {
    layer = engine::Layers::NameToLayer(name);
    return layer >= 0;
  });
  const engine::Template* prefab = engine::TemplateLibrary::Instance().Load("Characters/Hero");
  ASSERT_NE(prefab, nullptr);
  engine::Entity* e = prefab->Instantiate(world);
  Frames(1);
  auto* h = e->GetComponent<MainCharacter>();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(e->tag(), StringConst::TAG_PLAYER);
  EXPECT_EQ(e->layer(), engine::Layers::NameToLayer("Player"));
  EXPECT_EQ(e->transform().Find("Collector")->entity().layer(), engine::Layers::NameToLayer("CollectorS"));
  ASSERT_NE(h->skeAnim, nullptr);
  EXPECT_EQ(h->skeAnim->state().GetCurrent(0)->name(), "idle");
  EXPECT_EQ(h->findOpponentSystem, e->GetComponent<FindOpponentSystem>());
  ASSERT_NE(h->goDamage, nullptr);
  EXPECT_FALSE(h->goDamage->activeSelf());
  ASSERT_NE(h->collider, nullptr);
  EXPECT_TRUE(h->collider->enabled());
  // The body is solid while the Collector child's circle is a trigger, so the pick-up area detects
  // contacts without blocking.
  EXPECT_FALSE(h->collider->isTrigger());
  auto* pickUpCircle = e->transform().Find("Collector")->entity().GetComponent<engine::CircleCollider2D>();
  ASSERT_NE(pickUpCircle, nullptr);
  EXPECT_TRUE(pickUpCircle->isTrigger());
  EXPECT_NE(e->transform().Find("Skills"), nullptr);
  h->CollectExp(1);
  EXPECT_EQ(pools().Spawned(StringConst::POOL_BULLET_NAME).size(), 1u);  // the level-up effect
  Advance(0.6);
  // The effect has gone back to its pool by itself within 0.6 seconds.
  EXPECT_TRUE(pools().Spawned(StringConst::POOL_BULLET_NAME).empty());
  // The lookup and the layer table are global, so both are cleared for the tests that follow.
  engine::TemplateLibrary::Instance().SetLayerLookup(nullptr);
  engine::Layers::Reset();
}

}  // namespace
}  // namespace swarmbreak
