#include <gtest/gtest.h>

#include "tests/enemies/BossFixture.h"

namespace swarmbreak::testing {
namespace {

class BossBehaviorLoopTest : public BossWorld {};

engine::Json Probe(const std::string& label, float finishAfter = 0, const std::string& animation = "") {
  return {{"type", "ProbeBehavior"}, {"label", label}, {"finishAfter", finishAfter}, {"animationName", animation}};
}

TEST_F(BossBehaviorLoopTest, FinishIsReportedOncePerSelection) {
  const engine::Template* t = BossTemplate("Test/Boss", engine::Json::array({Probe("attack")}));
  BossCharacter* boss = SpawnBoss(*t, {0, 3, 0});
  ASSERT_NE(boss, nullptr);
  auto* probe = boss->entity().GetComponent<ProbeBehavior>();
  int reports = 0;
  probe->Select([&](EnemyBehaviorState state) { reports += state == EnemyBehaviorState::FINISH; });
  probe->FinishBehavior();
  probe->FinishBehavior();
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(probe->isSelected);
  // An animation ending while it is not selected reports nothing.
  probe->AnimationState_End();
  EXPECT_EQ(reports, 1);
}

// The idle behaviour and an attack that ends on its own: the boss alternates
// idle and a random pick, and a pick of the idle one is one more idle turn.
TEST_F(BossBehaviorLoopTest, IdleAndRandomPicksAlternate) {
  const engine::Template* t = BossTemplate("Test/Boss", engine::Json::array({Probe("attack", 0.2f)}), engine::Json::object(),
                                           "ThorBoss", Probe("idle", 0.1f));
  ASSERT_NE(SpawnBoss(*t, {0, 3, 0}), nullptr);
  Advance(12);
  const auto& log = ProbeBehavior::log;
  ASSERT_GT(log.size(), 30u);
  EXPECT_EQ(log.front(), "idle");
  int idleTwice = 0;
  for (size_t i = 1; i < log.size(); ++i) {
    EXPECT_FALSE(log[i - 1] == "attack" && log[i] == "attack") << "at " << i;
    idleTwice += log[i - 1] == "idle" && log[i] == "idle";
  }
  EXPECT_GT(idleTwice, 0);
  EXPECT_GT(std::count(log.begin(), log.end(), "attack"), 5);
}

// An idle turn that lasts until the test moves on.
engine::Json LongIdle() { return {{"type", "IdleBehavior"}, {"animationName", "idle"}, {"timeWait", 1000000}}; }

// The rig's events reach the running behaviour's hooks in the animation's
// order, and the end of the animation finishes it.
TEST_F(BossBehaviorLoopTest, AnimationEventsCallTheCurrentBehaviourHooks) {
  const engine::Template* t =
      BossTemplate("Test/Boss", engine::Json::array({Probe("dash", 0, "dash")}), engine::Json::object(), "ThorBoss", LongIdle());
  BossCharacter* boss = SpawnBoss(*t, {0, 3, 0});
  ASSERT_NE(boss, nullptr);
  auto* probe = boss->entity().GetComponent<ProbeBehavior>();
  Frames(1);
  boss->behaviors = {probe};
  boss->ChooseBehaviorRandom();
  ASSERT_EQ(boss->currBehavior, probe);
  Advance(2.0);
  EXPECT_EQ(probe->hooks, (std::vector<std::string>{"mark", "unmark", "start", "end"}));
  EXPECT_FALSE(probe->isSelected);
  EXPECT_EQ(boss->currBehavior, boss->idleBehavior);
}

TEST_F(BossBehaviorLoopTest, KillingTheBossMidAttackFinishesTheAttackAndPlaysTheDeath) {
  const engine::Template* t =
      BossTemplate("Test/Boss", engine::Json::array({Probe("dash", 0, "dash")}), engine::Json::object(), "ThorBoss", LongIdle());
  BossCharacter* boss = SpawnBoss(*t, {0, 3, 0});
  ASSERT_NE(boss, nullptr);
  auto* probe = boss->entity().GetComponent<ProbeBehavior>();
  Frames(1);
  boss->behaviors = {probe};
  boss->ChooseBehaviorRandom();
  int died = 0;
  EventDispatcher::Instance().RegisterListener(EventID::BOSS_DIE, &died, [&](engine::Component*, const EventParam&) {
    // By the notice the attack has already reported its end.
    EXPECT_FALSE(probe->isSelected);
    ++died;
  });
  boss->TakeDamage(nullptr, 10000, 0, 1.5f, SkillName::NONE);
  EventDispatcher::Instance().RemoveListeners(&died);
  EXPECT_EQ(died, 1);
  EXPECT_EQ(boss->currBehavior, boss->idleBehavior);
  EXPECT_EQ(boss->skeAnim->state().GetCurrent(0)->name(), "death");
  Advance(1.9);
  EXPECT_TRUE(pools().IsSpawned(StringConst::POOL_OPPONENT_NAME, boss->entity()));
  Advance(0.2);
  EXPECT_FALSE(pools().IsSpawned(StringConst::POOL_OPPONENT_NAME, boss->entity()));
}

}  // namespace
}  // namespace swarmbreak::testing
