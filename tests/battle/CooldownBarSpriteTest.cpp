/*
 * Checks the bar that shows the main weapon's cooldown. ShowerCooldownBar sits on the hero and,
 * when a skill has been learned, looks for the weapon among the hero's children, then makes the
 * bar or points the existing one at the new weapon. From then on the bar reads the weapon each
 * frame, scales its fill and posts MAIN_WEAPON_ACTION shortly before the attack. The tests set the
 * weapon's numbers by hand and count those events.
 */
#include "battle/CooldownBarSprite.h"

#include <limits>

#include "battle/ICoolDown.h"
#include "battle/ShowerCooldownBar.h"
#include "common/EventDispatcher.h"
#include "tests/battle/UnitFixture.h"

namespace swarmbreak {
namespace {

// A main weapon as the bar sees it.
class TestWeapon : public engine::Component, public ICoolDown {
 public:
  float remaining = 0;
  float cooldown = 1;
  bool enable = true;
  float TimeRemaining() const override { return remaining; }
  void SetTimeRemaining(float value) override { remaining = value; }
  float TimeCoolDown() const override { return cooldown; }
  void SetTimeCoolDown(float value) override { cooldown = value; }
  bool IsEnable() const override { return enable; }
  void SetIsEnable(bool value) override { enable = value; }
};

class CooldownBarSpriteTest : public testing::UnitWorld {
 protected:
  CooldownBarSpriteTest() {
    EventDispatcher::Instance().RegisterListener(EventID::MAIN_WEAPON_ACTION, this,
                                                 [this](engine::Component*, const EventParam&) { ++actions; });
  }
  // The dispatcher outlives the fixture and the listener captures this, so it has to be removed
  // here.
  ~CooldownBarSpriteTest() override { EventDispatcher::Instance().RemoveListeners(this); }

  TestWeapon* AddWeapon(engine::Entity& hero, const char* name) {
    engine::Entity* skill = world.CreateEntity(name, &hero);
    return skill->AddComponent<TestWeapon>();
  }
  void LearnSkill() { EventDispatcher::Instance().PostEvent(EventID::SKILL_LEVEL_UP_AFTER, nullptr, SkillName::PISTOL); }

  int actions = 0;
};

TEST_F(CooldownBarSpriteTest, BarFillsTowardsTheAttackAndCallsTheSwingOncePerCycle) {
  engine::Entity* hero = world.CreateEntity("Hero");
  auto* shower = hero->AddComponent<ShowerCooldownBar>();
  TestWeapon* kunai = AddWeapon(*hero, "Kunai");
  LearnSkill();
  ASSERT_NE(shower->bar, nullptr);
  engine::Transform* fill = shower->bar->fill;
  EXPECT_FLOAT_EQ(shower->bar->entity().transform().position().y, -1);

  // Stands for a weapon in the middle of its attack: the bar is empty and the next cycle has not
  // begun.
  constexpr float kAttacking = -std::numeric_limits<float>::infinity();
  struct Step {
    float remaining;
    float fill;
    int actions;
  };
  // Two cycles of a 0.5 s weapon: the swing comes once as the bar passes 80 %.
  const Step steps[] = {{0, 0, 0},          {0.2f, 0.4f, 0},   {0.41f, 0.82f, 1}, {0.45f, 0.9f, 1},
                        {0.6f, 1, 1},       {kAttacking, 0, 1}, {0.1f, 0.2f, 1},   {0.5f, 1, 2},
                        {0.5f, 1, 2}};
  // The remaining time counts up here: 0.2 / 0.5 fills 0.4, 0.41 / 0.5 = 0.82 passes 80 % and
  // calls the swing, and 0.6 / 0.5 = 1.2 is cut to 1. The second cycle jumps from 0.2 to 1 in one
  // frame and still gets its single swing.
  kunai->cooldown = 0.5f;
  for (const Step& s : steps) {
    SCOPED_TRACE(::testing::Message() << "remaining " << s.remaining);
    kunai->remaining = s.remaining;
    Frames(1);
    EXPECT_FLOAT_EQ(fill->localScale().x, s.fill);
    EXPECT_EQ(actions, s.actions);
  }
}

TEST_F(CooldownBarSpriteTest, BarMovesOnToTheWeaponThatReplacedItsOwn) {
  engine::Entity* hero = world.CreateEntity("Hero");
  auto* shower = hero->AddComponent<ShowerCooldownBar>();
  LearnSkill();
  EXPECT_EQ(shower->bar, nullptr);  // no main weapon yet

  TestWeapon* kunai = AddWeapon(*hero, "Kunai");
  TestWeapon* evolved = AddWeapon(*hero, "KunaiS");
  // Both weapons hang on the hero, but an inactive one must not be chosen, so the bar starts on
  // the Kunai.
  evolved->entity().SetActive(false);
  LearnSkill();
  ASSERT_NE(shower->bar, nullptr);
  EXPECT_EQ(shower->bar->source(), kunai);
  LearnSkill();
  // Two weapons and the bar; a second bar from the repeated learn would make four.
  EXPECT_EQ(hero->transform().childCount(), 3);  // one bar only

  // The evolution switches the old weapon off and the new one on.
  kunai->enable = false;
  kunai->entity().SetActive(false);
  evolved->entity().SetActive(true);
  LearnSkill();
  EXPECT_EQ(shower->bar->source(), evolved);
  EXPECT_EQ(hero->transform().childCount(), 3);

  // The bar must notice by itself that its weapon is gone, as no skill event follows; reading the
  // destroyed weapon would be a use after free.
  world.DestroyImmediate(&evolved->entity());
  Frames(1);  // a weapon gone for good leaves the bar idle
  EXPECT_EQ(shower->bar->source(), nullptr);
}

}  // namespace
}  // namespace swarmbreak
