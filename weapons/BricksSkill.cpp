/*
 * Lobs a timed volley of bricks at random points of an arc. Update starts Volley when the weapon
 * is due, and Volley calls LobOne once per brick before ending the cycle. LobOne draws a fraction,
 * has LandingPoint turn it into an offset, and leaves the flight to a jump tween that puts the
 * brick back when it completes.
 */
#include "weapons/BricksSkill.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/templates/Template.h"
#include "engine/tween/Tweens.h"
#include "weapons/ShotFlight.h"
#include "weapons/WeaponCycle.h"
#include "weapons/WeaponRef.h"
#include "weapons/WeaponShots.h"

namespace swarmbreak {

void BricksSkill::Fields(engine::FieldList<BricksSkill>& f) {
  f.Include<SkillBase>()
      .Field("startLine", &BricksSkill::startLine)
      .Field("endLine", &BricksSkill::endLine)
      .Field("goPrefabBrick", &BricksSkill::goPrefabBrick);
}

void BricksSkill::Init(MainCharacter* hero) {
  SkillBase::Init(hero);
  RefreshTime = engine::Time::time();
}

void BricksSkill::Update() {
  if (!WeaponCycle::IsDue(*this, RefreshTime)) return;
  WeaponCycle::Begin(RefreshTime);
  CreateBullets();
}

// Blends direction and length separately, which bends the path into an arc. With the default
// lines, both about 10.8 long, t = 0.5 gives roughly (0, -10.8), where a straight line would pass
// through (0, -9).
engine::Vec3 BricksSkill::LandingPoint(float t) const {
  const float startLength = startLine.Magnitude();
  const float endLength = endLine.Magnitude();
  // A line of no length has no direction to divide out, so the two ends are blended straight.
  if (startLength < 1e-6f || endLength < 1e-6f) return engine::Vec3::Lerp(startLine, endLine, t);
  const engine::Vec3 from = startLine * (1 / startLength);
  const engine::Vec3 to = endLine * (1 / endLength);
  // Rounding can push the dot product just past 1, where acos would give NaN.
  const float angle = std::acos(std::clamp(from.Dot(to), -1.0f, 1.0f));
  const float length = startLength + (endLength - startLength) * t;
  // Nearly the same direction: no turn to speak of.
  if (std::sin(angle) < 1e-5f) return engine::Vec3::Lerp(from, to, t) * length;
  const float a = std::sin((1 - t) * angle) / std::sin(angle);
  const float b = std::sin(t * angle) / std::sin(angle);
  return (from * a + to * b) * length;
}

void BricksSkill::CreateBullets() { WeaponCycle::StartVolley(*this, Volley(world(), entity().ref())); }

engine::Routine BricksSkill::Volley(engine::World& world, engine::EntityRef self) {
  BricksSkill* skill = WeaponRef::Resolve<BricksSkill>(world, self);
  if (!skill) co_return;
  const int count = skill->CurCountBullet();
  for (int i = 0; i < count; ++i) {
    skill->LobOne();
    // Waits after the last brick too, so five bricks end the cycle 400 ms after the first.
    co_await engine::WaitRealMs(StepWaitMs);
    skill = WeaponRef::Resolve<BricksSkill>(world, self);
    if (!skill) co_return;
  }
  WeaponCycle::End(skill->RefreshTime);
}

void BricksSkill::LobOne() {
  const engine::Template* prefab = goPrefabBrick.get();
  if (!prefab) return;
  engine::Entity* brick = WeaponShots::SpawnAtSkill(*this, *prefab);
  if (!brick) return;
  const engine::Vec3 originScale = brick->transform().localScale();
  WeaponShots::ScaleBySkill(brick->transform(), originScale, *this);
  const engine::Vec3 landing = transform().position() + LandingPoint(engine::Random::Value());
  const float height = engine::Random::Range(MinJumpHeight, MaxJumpHeight);
  const float speed = CurMultiplySpeed();
  // A factor of 2 halves the lob to 1.6 seconds; zero or less counts as 1, which avoids dividing
  // by zero.
  const float seconds = FlightSeconds / (speed > 0 ? speed : 1);
  engine::World& here = world();
  const engine::EntityRef flying = brick->ref();
  engine::Tweens::Jump(brick->transform(), landing, height, 1, seconds)
      .SetEase(engine::Ease::OutSine)
      .OnComplete([&here, flying, originScale] { ShotFlight::PutBack(here, flying, originScale); });
}

}  // namespace swarmbreak
