#include <gtest/gtest.h>

#include "common/GameConfigData.h"
#include "tests/enemies/BossFixture.h"

namespace swarmbreak::testing {
namespace {

class BossCharacterTest : public BossWorld {
 protected:
  BossCharacter* Boss(engine::Vec3 at) {
    const engine::Template* t =
        BossTemplate("Test/Boss", engine::Json::array(), engine::Json::object(), "RobotBoss",
                     {{"type", "IdleBehavior"}, {"animationName", "idle"}, {"timeWait", 1000000}});
    return SpawnBoss(*t, at);
  }
  engine::Transform& Model(BossCharacter& boss) { return *boss.tfModel; }
};

// The model is authored facing left: the hero on the right turns it round
// once, and again only when the hero crosses back.
TEST_F(BossCharacterTest, TurningToFaceTheHeroFlipsTheModelOnce) {
  BossCharacter* boss = Boss({-2, 3, 0});
  ASSERT_NE(boss, nullptr);
  const float x = Model(*boss).localScale().x;
  boss->TurnFaceToEnemy();
  EXPECT_FALSE(boss->IsFaceLeft());
  EXPECT_FLOAT_EQ(Model(*boss).localScale().x, -x);
  boss->TurnFaceToEnemy();
  EXPECT_FLOAT_EQ(Model(*boss).localScale().x, -x);
  boss->TurnFaceToPoint({-5, 0, 0});
  EXPECT_TRUE(boss->IsFaceLeft());
  EXPECT_FLOAT_EQ(Model(*boss).localScale().x, x);
}

// A weapon hit reports the health left to the boss bar; the bomb pick-up
// hurts without a report (the bar catches up at the next weapon hit).
TEST_F(BossCharacterTest, WeaponHitsReportTheHealthLeftAndTheBombDoesNot) {
  BossCharacter* boss = Boss({0, 3, 0});
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->HpMax(), 500);
  std::vector<float> reported;
  EventDispatcher::Instance().RegisterListener(EventID::BOSS_TAKE_DAMAGE, &reported, [&](engine::Component*, const EventParam& p) {
    if (const float* fill = std::get_if<float>(&p)) reported.push_back(*fill);
  });
  boss->TakeDamage(nullptr, 100, 0, 1.5f, SkillName::NONE);
  boss->AfterTakeDamage();
  GameConfigData::Instance()->BombMultiDamage = 10;
  hero->unitStatus.Attack = 4;
  EventDispatcher::Instance().PostEvent(nullptr, EventID::CHARACTER_TAKE_BOMB);
  EventDispatcher::Instance().RemoveListeners(&reported);
  EXPECT_EQ(reported, std::vector<float>{0.8f});
  EXPECT_EQ(boss->HpRemaining(), 360);
}

// Seven sure drops: the sixth starts the five offsets again.
TEST_F(BossCharacterTest, DropsSpreadOverTheFiveOffsetsAndStartAgain) {
  BossCharacter* boss = Boss({0, 3, 0});
  ASSERT_NE(boss, nullptr);
  std::vector<DropBox> drops(7, DropBox{100, engine::TemplateRef("Items/Meat")});
  drops.push_back(DropBox{0, engine::TemplateRef("Items/Meat")});
  boss->SetDropBoxes(drops);
  boss->Drop();
  EXPECT_EQ(Offsets(StringConst::POOL_ITEM_NAME, {0, 3, 0}),
            (std::vector<engine::Vec3>{{0, 0, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {-0.5f, -0.5f, 0}, {0, 0, 0}, {0.5f, -0.5f, 0}}));
}

// Touching the hero hurts it with half the boss's attack, at most once every
// 0.25 s: 0.2 s of contact hurts once, 0.6 s three times.
TEST_F(BossCharacterTest, BodyContactHurtsAtItsInterval) {
  spawner->dictUnitAttack[BossId] = 9;
  BossCharacter* boss = Boss({0, 0.5f, 0});
  ASSERT_NE(boss, nullptr);
  Advance(0.2);
  ASSERT_EQ(hero->attacksTaken.size(), 1u);
  EXPECT_EQ(hero->attacksTaken[0], 4);  // nearest(9 × 0.5) is the even 4
  Advance(0.4);
  EXPECT_EQ(hero->attacksTaken.size(), 3u);
}

}  // namespace
}  // namespace swarmbreak::testing
