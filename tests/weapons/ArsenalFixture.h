#pragma once
#include <string_view>
#include <vector>

#include "common/ViewportSource.h"
#include "tests/weapons/MainWeaponFixture.h"

namespace swarmbreak::testing {

// A camera stand-in: the 7 × 14 view of the battle centred on the origin,
// where the hero stands.
struct CentredView : ViewportSource {
  engine::Vec2 WorldToViewportPoint(engine::Vec3 p) const override {
    return {(p.x + 3.5f) / 7.0f, (p.y + 7.0f) / 14.0f};
  }
};

// The hero with the shipped skill container, its kunai put away, a camera
// over it, and game time past the five seconds at which most weapons are
// first ready.
class ArsenalWorld : public MainWeaponWorld {
 protected:
  ArsenalWorld() {
    ViewportSource::SetCurrent(&view);
    MakeHero({});
    Skill<SkillBase>(SkillName::PISTOL).SetDisable();
    Advance(5.05, 0.05);
  }
  ~ArsenalWorld() override { ViewportSource::SetCurrent(nullptr); }

  // The shots out of "Bullet" that carry `tag`, oldest first.
  std::vector<engine::Entity*> Out(std::string_view tag) {
    std::vector<engine::Entity*> found;
    for (engine::Entity* shot : ShotsOut())
      if (shot->CompareTag(tag)) found.push_back(shot);
    return found;
  }
  engine::Vec3 HeroAt() const { return hero->transform().position(); }

  CentredView view;
};

}  // namespace swarmbreak::testing
