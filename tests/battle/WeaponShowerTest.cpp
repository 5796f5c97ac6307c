/*
 * Checks the weapon model a hero holds: hidden until a weapon it can show is learned, swung on
 * learning and on each main weapon action, and turned with the aim. Events go in through the
 * dispatcher and the aim through the targeting component's mainDirect; results are read from the
 * model's animation state, bones and scale.
 */
#include "battle/WeaponShower.h"

#include <gtest/gtest.h>

#include "battle/FindOpponentSystem.h"
#include "common/EventDispatcher.h"
#include "engine/anim/RigLibrary.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

// A hero holding the shipped weapon model: the kunai aims with the target
// bone and mirrors with the flip bone; the sword mirrors the whole model.
class WeaponShowerTest : public engine::testing::TestWorld {
 protected:
  WeaponShowerTest() {
    engine::RigLibrary::Instance().SetRoot(SWARMBREAK_CONTENT_DIR "/rigs");
    world.CreateEntity("Main Camera")->AddComponent<engine::Camera>();
    engine::Entity* hero = world.CreateEntity("Hero");
    // The hero stays inactive until model and item list are set, so its components first become
    // active with everything in place.
    hero->SetActive(false);
    targeting = hero->AddComponent<FindOpponentSystem>();
    shower = hero->AddComponent<WeaponShower>();
    model = world.CreateEntity("HeldWeapon", hero)->AddComponent<engine::SkeletonAnimation>();
    model->rig.name = "held_weapon";
    shower->weaponModel = model;
    shower->itemDatas = {{true, false, SkillName::PISTOL, "attack", "flip"},
                         {false, true, SkillName::SWORD, "attack", ""}};
    hero->SetActive(true);
  }

  void Post(EventID id, EventParam param = {}) { EventDispatcher::Instance().PostEvent(id, nullptr, param); }
  // Two frames let the new direction reach the bones before they are read.
  void Aim(float x, float y) {
    targeting->mainDirect = {x, y, 0};
    Frames(2);
  }
  engine::Vec2 Bone(const char* name) const { return model->BoneWorldPosition(model->FindBone(name)); }
  bool Swinging() {
    // GetCurrent gives null on a track where nothing plays, so that is tested before the name.
    const auto* swing = model->state().GetCurrent(0);
    return swing && swing->name() == "attack" && !swing->finished;
  }

  FindOpponentSystem* targeting = nullptr;
  WeaponShower* shower = nullptr;
  engine::SkeletonAnimation* model = nullptr;
};

TEST_F(WeaponShowerTest, TheModelAppearsAndSwingsOnceAWeaponItHoldsIsLearned) {
  EXPECT_FALSE(model->entity().activeSelf());
  engine::LogCapture log;

  // A skill with no entry in the item list is logged but shows no weapon.
  Post(EventID::SKILL_LEVEL_UP_AFTER, SkillName::DAMAGE_BONUS);
  EXPECT_TRUE(log.Contains("skillLearn :DAMAGE_BONUS"));
  EXPECT_FALSE(model->entity().activeSelf());

  Post(EventID::SKILL_LEVEL_UP_AFTER, SkillName::PISTOL);
  EXPECT_TRUE(model->entity().activeSelf());
  EXPECT_EQ(shower->curItemData, &shower->itemDatas[0]);
  EXPECT_TRUE(Swinging());
}

TEST_F(WeaponShowerTest, EachMainWeaponActionSwingsAgain) {
  Post(EventID::MAIN_WEAPON_ACTION);  // nothing held yet
  EXPECT_EQ(model->state().GetCurrent(0), nullptr);

  Post(EventID::SKILL_LEVEL_UP_AFTER, SkillName::PISTOL);
  // Long enough for the first swing to finish, so the next one can only come from the action
  // event.
  Advance(0.5);
  EXPECT_FALSE(Swinging());

  Post(EventID::MAIN_WEAPON_ACTION);
  EXPECT_TRUE(Swinging());
}

TEST_F(WeaponShowerTest, TheKunaiPointsWhereTheStickLastPointedAndMirrorsOnTurning) {
  Post(EventID::SKILL_LEVEL_UP_AFTER, SkillName::PISTOL);
  Advance(0.5);  // the first swing is over

  // The model is drawn at 0.4 of its bones' size; the blade hangs 0.25 ahead of the target.
  Aim(-0.6f, 0.8f);
  // Aim times scale: -0.6 x 0.4 = -0.24 and 0.8 x 0.4 = 0.32. The blade adds 0.25 x 0.4 = 0.1 on
  // the side it faces, giving -0.34.
  EXPECT_NEAR(Bone("target").x, -0.24f, 1e-5f);
  EXPECT_NEAR(Bone("target").y, 0.32f, 1e-5f);
  EXPECT_NEAR(Bone("weapon").x, -0.34f, 1e-5f);
  EXPECT_TRUE(shower->isTurnLeft);

  Aim(0.6f, 0.8f);
  EXPECT_NEAR(Bone("target").x, 0.24f, 1e-5f);
  EXPECT_NEAR(Bone("weapon").x, 0.34f, 1e-5f);
  EXPECT_FALSE(shower->isTurnLeft);
}

TEST_F(WeaponShowerTest, AWholeModelWeaponMirrorsTheModelAndKeepsItsHeight) {
  // A height other than 1 shows that mirroring changes only the sign of x.
  model->transform().SetLocalScale({1, 0.9f, 1});
  Post(EventID::SKILL_LEVEL_UP_AFTER, SkillName::SWORD);

  Aim(0.6f, 0.8f);
  // Aiming right gives the negative x scale, aiming left the positive one.
  EXPECT_EQ(model->transform().localScale(), engine::Vec3(-1, 0.9f, 1));
  EXPECT_NEAR(Bone("target").x, 0.4f, 1e-5f);  // not aimed: its setup place, mirrored

  Aim(-1, 0);
  EXPECT_EQ(model->transform().localScale(), engine::Vec3(1, 0.9f, 1));
}

}  // namespace
}  // namespace swarmbreak
