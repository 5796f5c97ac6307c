/*
 * Drives the shot components by hand: a test typically builds a small template, spawns it from the
 * bullet pool, calls Init, OnTriggerEnter or DespawnThis itself, and then looks at the collider,
 * the scale and whether the shot is still out. The pool hands the same entity out again, so much
 * of what is checked is the state a spent shot must give back before its next spawn. Timed effects
 * are played in fixed steps of 0.02 s, and the sword beam is stepped frame by frame without the
 * pool.
 */
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "tests/weapons/ShotFixture.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletBaseNew.h"
#include "weapons/ExplosionBullet.h"
#include "weapons/ParticlePlay.h"
#include "weapons/ParticleTrigger.h"
#include "weapons/PiercingBullet.h"
#include "weapons/SwordLaserBullet.h"

namespace swarmbreak {
namespace {

class ShotComponentsTest : public testing::ShotWorld {
 protected:
  engine::Collider& ColliderOf(engine::Entity& e) { return *e.GetComponent<engine::Collider>(); }
  // Something the shot touches; shot components act on any contact.
  engine::Collider& Something() {
    // Made on first use and then shared by later contacts in the same test.
    if (!something) something = world.CreateEntity("Something")->AddComponent<engine::CircleCollider2D>();
    return *something;
  }
  engine::Collider* something = nullptr;
};

TEST_F(ShotComponentsTest, BulletTakesTheSkillsSpeedAndScaleAndGivesThemBackWhenSpent) {
  // Scale factor 2 and speed factor 1.5: the speed becomes 4 × 1.5 = 6 and the scale (0.5, 0.5, 1)
  // × 2 = (1, 1, 2).
  SkillBase* skill = MakeSkill(2, 1.5f);
  const engine::Template* kunai = ShotTemplate("Test/Kunai", "Kunai", {{{"type", "BulletBase"}, {"speed", 4}}});
  engine::Entity* shot = SpawnShot(*kunai);
  // Set before Init, because the scale the shot has at that point is the one it must return to
  // when spent, not unit scale.
  shot->transform().SetLocalScale({0.5f, 0.5f, 1});
  auto* bullet = shot->GetComponent<BulletBase>();
  EXPECT_TRUE(ColliderOf(*shot).enabled());
  bullet->Init(skill);
  EXPECT_FLOAT_EQ(bullet->curSpeed, 6);
  EXPECT_EQ(shot->transform().localScale(), engine::Vec3(1, 1, 2));
  EXPECT_TRUE(bullet->isActive);

  // Captures the log from here on, so that a second return of the same shot would show up as a
  // pool message.
  engine::LogCapture log;
  bullet->OnTriggerEnter(Something());
  bullet->DespawnThis();  // the flight ends in the same step: nothing more happens
  EXPECT_FALSE(IsOut(*shot));
  EXPECT_FALSE(bullet->isActive);
  EXPECT_FALSE(ColliderOf(*shot).enabled());
  EXPECT_EQ(shot->transform().localScale(), engine::Vec3(0.5f, 0.5f, 1));
  EXPECT_FLOAT_EQ(bullet->curSpeed, 4);
  EXPECT_TRUE(log.Lines().empty());

  ASSERT_EQ(SpawnShot(*kunai), shot);  // the pool hands the same one out again
  EXPECT_TRUE(ColliderOf(*shot).enabled());
}

TEST_F(ShotComponentsTest, PiercingShotSurvivesItsCountAndEndsAtTheNextContact) {
  struct Case {
    bool isPiercing;
    int piercingCount;
    int endsAtContact;
  };
  // A piercing shot with count 2 survives two contacts and ends at the third. Without isPiercing
  // the count is ignored, and a count of 0 ends the shot at the first contact.
  const Case cases[] = {{true, 2, 3}, {false, 2, 1}, {true, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "piercing " << c.isPiercing << ", count " << c.piercingCount);
    // Both values go into the path, so each case gets a template of its own.
    const engine::Template* shotTemplate =
        ShotTemplate("Test/Pierce" + std::to_string(c.isPiercing) + std::to_string(c.piercingCount), "Kunai",
                     {{{"type", "PiercingBullet"}, {"isPiercing", c.isPiercing}, {"piercingCount", c.piercingCount}}});
    // Twice from the pool: the count starts afresh with each spawn.
    for (int round = 0; round < 2; ++round) {
      engine::Entity* shot = SpawnShot(*shotTemplate);
      auto* piercing = shot->GetComponent<PiercingBullet>();
      int contacts = 0;
      // The cap of 10 keeps a shot that never ends from hanging the test.
      while (IsOut(*shot) && contacts < 10) {
        piercing->OnTriggerEnter(Something());
        ++contacts;
      }
      EXPECT_EQ(contacts, c.endsAtContact);
      EXPECT_FALSE(piercing->isSpawn);
    }
  }
}

TEST_F(ShotComponentsTest, ShotEndedByItsWeaponGoesBackAtUnitScaleOnlyOnce) {
  const engine::Template* shotTemplate = ShotTemplate("Test/Plain", "Drill", {{{"type", "BulletBaseNew"}}});
  engine::Entity* shot = SpawnShot(*shotTemplate);
  auto* bullet = shot->GetComponent<BulletBaseNew>();
  // The scale is changed after the spawn to show that this component resets to (1, 1, 1) rather
  // than keeping what it finds.
  shot->transform().SetLocalScale({3, 3, 3});
  bullet->OnTriggerEnter(Something());
  EXPECT_TRUE(IsOut(*shot));  // contacts never end it

  engine::LogCapture log;
  bullet->DespawnThis();
  bullet->DespawnThis();
  EXPECT_FALSE(IsOut(*shot));
  EXPECT_EQ(shot->transform().localScale(), engine::Vec3::One());
  EXPECT_FALSE(ColliderOf(*shot).enabled());
  EXPECT_TRUE(log.Lines().empty());  // the pool never heard of the second call
}

TEST_F(ShotComponentsTest, ExplodingShotLeavesItsBlastWhereItTouchedAndIsSpent) {
  // The grenade names its blast by path, so the blast template has to be in the library before the
  // grenade goes off.
  ShotTemplate("Test/Blast", "Grenade");
  const engine::Template* grenade =
      ShotTemplate("Test/Grenade", "Grenade", {{{"type", "ExplosionBullet"}, {"prefabExplosion", "Test/Blast"}}});
  engine::Entity* shot = SpawnShot(*grenade, {1, 2});
  auto* bullet = shot->GetComponent<ExplosionBullet>();
  bullet->OnTriggerEnter(Something());
  bullet->OnTriggerEnter(Something());  // a second contact in the same step
  EXPECT_FALSE(IsOut(*shot));
  const auto& out = pools().Spawned(StringConst::POOL_BULLET_NAME);
  // One shot out means the grenade has gone back and the second contact left no second blast.
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0]->name(), "Test/Blast");
  EXPECT_EQ(out[0]->transform().position(), engine::Vec3(1, 2));
  EXPECT_FLOAT_EQ(out[0]->transform().rotation(), 0);
}

TEST_F(ShotComponentsTest, TimedEffectHurtsOnlyInsideItsWindowAndEndsWithItsLife) {
  // The collider comes on at 0.2 s. delayTime2 counts from that moment, so it goes off at 0.2 +
  // 0.3 = 0.5 s, and the effect ends at 1 s.
  const engine::Template* flash =
      ShotTemplate("Test/Flash", "Claw", {{{"type", "ParticlePlay"},
                                           {"lifeTime", 1},
                                           {"isDelayActiveCollider", true},
                                           {"delayTime", 0.2},
                                           {"isDelayDisableCollider", true},
                                           {"delayTime2", 0.3}}});
  engine::Entity* shot = SpawnShot(*flash);
  engine::Collider& collider = ColliderOf(*shot);
  // Times are measured from the spawn and lie 0.02 s, one fixed step, to either side of each
  // change.
  const struct {
    double until;
    bool colliderOn;
    bool out;
  } steps[] = {{0.18, false, true}, {0.22, true, true}, {0.48, true, true},
               {0.52, false, true}, {0.98, false, true}, {1.02, false, false}};
  double played = 0;
  for (const auto& step : steps) {
    // Play takes a duration, so the time already played is subtracted.
    Play(step.until - played);
    played = step.until;
    SCOPED_TRACE(step.until);
    EXPECT_EQ(collider.enabled(), step.colliderOn);
    EXPECT_EQ(IsOut(*shot), step.out);
  }
}

TEST_F(ShotComponentsTest, TimedEffectsScheduledEndDiesWithItsSpawn) {
  const engine::Template* flash = ShotTemplate("Test/Flash", "Claw", {{{"type", "ParticlePlay"}, {"lifeTime", 1}}});
  engine::Entity* shot = SpawnShot(*flash);
  EXPECT_TRUE(ColliderOf(*shot).enabled());
  Play(0.5);
  // Sent back halfway through its life, with its end still due at 1 s. The respawn comes at 0.6 s,
  // so a leftover end would strike 0.4 s into the second life.
  pools().Despawn(*shot);
  Play(0.1);
  ASSERT_EQ(SpawnShot(*flash), shot);
  Play(0.5);  // 1.1 s after the first spawn, 0.5 s into the second
  EXPECT_TRUE(IsOut(*shot));
  // Reaches 1.02 s of the second life, just past its own end.
  Play(0.52);
  EXPECT_FALSE(IsOut(*shot));
}

TEST_F(ShotComponentsTest, EffectWithoutALifeNeverHurtsNorEnds) {
  // With no lifeTime given, the collider stays off and no end is scheduled.
  const engine::Template* glow = ShotTemplate("Test/Glow", "Claw", {{{"type", "ParticlePlay"}}});
  engine::Entity* shot = SpawnShot(*glow);
  Play(3);
  EXPECT_FALSE(ColliderOf(*shot).enabled());
  EXPECT_TRUE(IsOut(*shot));
}

TEST_F(ShotComponentsTest, LingeringAreaGrowsWithTheSkillAndTouchesOnceUnlessItKeepsDamaging) {
  SkillBase* skill = MakeSkill(1.5f, 1);
  for (bool isDuringDamage : {false, true}) {
    SCOPED_TRACE(isDuringDamage);
    const engine::Template* area = ShotTemplate("Test/Area" + std::to_string(isDuringDamage), "RainFire",
                                                {{{"type", "ParticleTrigger"}, {"isDuringDamage", isDuringDamage}}});
    engine::Entity* shot = SpawnShot(*area);
    auto* trigger = shot->GetComponent<ParticleTrigger>();
    trigger->Init(skill);
    EXPECT_EQ(shot->transform().localScale(), engine::Vec3(1.5f, 1.5f, 1.5f));
    trigger->OnTriggerEnter(Something());
    // The first contact switches the collider off unless isDuringDamage is set, in which case it
    // stays on for further contacts.
    EXPECT_EQ(ColliderOf(*shot).enabled(), isDuringDamage);
    // Returned straight through the pool, so the component has to restore unit scale on any
    // despawn, not just on one it starts itself.
    pools().Despawn(*shot);
    EXPECT_EQ(shot->transform().localScale(), engine::Vec3::One());
  }
}

TEST_F(ShotComponentsTest, SwordBeamBendsTowardItsTurnAStepPerFrame) {
  auto* beam = world.CreateEntity("Beam")->AddComponent<SwordLaserBullet>();
  beam->Turn(1);
  Frames(3);
  // Taking 50, the value for no turn, as the start, three frames to 80 make 10 a frame.
  EXPECT_FLOAT_EQ(beam->curValueBlend, 80);
  beam->Turn(-1);
  Frames(15);
  // From 80 down to -50 takes 13 frames at that pace; the last two show that the value stops at
  // its target and does not overshoot.
  EXPECT_FLOAT_EQ(beam->curValueBlend, -50);
  beam->Turn(0);
  Frames(20);
  EXPECT_FLOAT_EQ(beam->curValueBlend, 50);
  beam->disableBlendShape = true;
  beam->Turn(1);
  Frames(2);
  EXPECT_FLOAT_EQ(beam->curValueBlend, 50);
  // The texture moves 0.05 in each of the 3 + 15 + 20 + 2 = 40 frames, including those with the
  // blend switched off.
  EXPECT_NEAR(beam->textureOffsetX, 0.05f * 40, 1e-4f);
}

}  // namespace
}  // namespace swarmbreak
