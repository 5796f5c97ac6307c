#pragma once

namespace engine {
class Collider;
}

namespace swarmbreak {

class EnemyBase;

// What the hero's shots do to a monster, looked up by the shot's tag. On the
// first touch a row names the skill that hits, its knock-back, slowing or
// burning, how many hits one touch deals and at what damage scale; some rows
// also stamp the monster's timer for that kind of area. While an area keeps
// touching, its rows hit again each time the monster's own interval for
// that area has passed, so overlapping areas of one kind share one timer.
class WeaponHitTable {
 public:
  static void OnContact(EnemyBase& enemy, engine::Collider& other);
  static void OnContactStay(EnemyBase& enemy, engine::Collider& other);
};

}  // namespace swarmbreak
