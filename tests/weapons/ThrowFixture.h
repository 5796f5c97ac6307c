#pragma once
#include <cmath>
#include <limits>

#include "battle/MonsterBase.h"
#include "tests/weapons/MainWeaponFixture.h"
#include "weapons/MainWeaponSkill.h"

namespace swarmbreak::testing {

// The shipped hero at the world's origin with one of the shipped weapons in
// hand (the starting kunai put away), monsters that take its hits, and the
// weapon's shots watched as they fly.
class ThrowWorld : public MainWeaponWorld {
 protected:
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  ThrowWorld() {
    MakeHero({});
    Skill<MainWeaponSkill>(SkillName::PISTOL).SetDisable();
  }

  // A monster in view, on the monsters' layer with its body on, that the
  // hit table hurts through the hero's skills.
  TestEnemy* MakeMonster(engine::Vec3 at, int hp = 1'000'000) {
    TestEnemy* monster = MakeUnit<TestEnemy>("Monster", at, hp);
    monster->entity().SetLayer(engine::Layers::NameToLayer("Enemy"));
    SwitchOnPhysics(*monster);
    return monster;
  }
  static bool Hurt(const TestEnemy& monster) { return monster.HpRemaining() < monster.unitStatus.HitPoint; }

  template <class T>
  T& LearnWeapon(SkillName name, int level = 1) {
    Learn(name, level);
    return Skill<T>(name);
  }

  // Degrees of the flat direction from the hero to `to`.
  static float AngleTo(engine::Vec3 to) { return std::atan2(to.y, to.x) * 180 / 3.14159265f; }
};

}  // namespace swarmbreak::testing
