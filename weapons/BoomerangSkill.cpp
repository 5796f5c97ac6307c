/*
 * Throws a timed volley of boomerangs along authored curves. Update waits until the weapon is due,
 * marks the cycle as begun and starts Volley, a coroutine that calls ThrowOne for each boomerang
 * and ends the cycle after the last. Each throw turns the one shared group toward a new aim before
 * reading the path points from it, so aiming has to come first.
 */
#include "weapons/BoomerangSkill.h"

#include "battle/FindOpponentSystem.h"
#include "battle/MainCharacter.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/templates/Template.h"
#include "engine/tween/Tweens.h"
#include "weapons/BoomerangGroupDirect.h"
#include "weapons/BulletStats.h"
#include "weapons/PathBoomerang.h"
#include "weapons/PathFlight.h"
#include "weapons/ShotFlight.h"
#include "weapons/WeaponCycle.h"
#include "weapons/WeaponRef.h"
#include "weapons/WeaponShots.h"

namespace swarmbreak {

void BoomerangSkill::Fields(engine::FieldList<BoomerangSkill>& f) {
  f.Include<SkillBase>()
      .Field("groupsDirect", &BoomerangSkill::groupsDirect)
      .Field("goPrefabBoomerang", &BoomerangSkill::goPrefabBoomerang);
}

void BoomerangSkill::Init(MainCharacter* hero) {
  SkillBase::Init(hero);
  // Counts the first interval from now instead of from the field's initial minus infinity.
  RefreshTime = engine::Time::time();
}

void BoomerangSkill::Update() {
  if (!WeaponCycle::IsDue(*this, RefreshTime)) return;
  WeaponCycle::Begin(RefreshTime);
  CreateBullets();
}

void BoomerangSkill::FindOpponent() {
  // Without a finder the aim is the zero vector, which ThrowOne treats as having no monster.
  mainDirect = findOpponentSystem ? findOpponentSystem->GetRandomDirectionToOpponent(transform().position())
                                  : engine::Vec3{};
}

BoomerangGroupDirect* BoomerangSkill::Group() const { return groupsDirect.empty() ? nullptr : groupsDirect.front(); }

void BoomerangSkill::CreateBullets() { WeaponCycle::StartVolley(*this, Volley(world(), entity().ref())); }

// Holds the skill by reference, because it can go away during a wait; it is looked up again after
// each one, and the volley stops if it is gone. The count is read once, so a level gained midway
// counts from the next volley. Three boomerangs need two waits, 500 ms in all.
engine::Routine BoomerangSkill::Volley(engine::World& world, engine::EntityRef self) {
  BoomerangSkill* skill = WeaponRef::Resolve<BoomerangSkill>(world, self);
  if (!skill) co_return;
  const int count = skill->CurCountBullet();
  for (int i = 0; i < count; ++i) {
    if (i > 0) {
      co_await engine::WaitRealMs(StepWaitMs);
      skill = WeaponRef::Resolve<BoomerangSkill>(world, self);
      if (!skill) co_return;
    }
    skill->ThrowOne();
  }
  WeaponCycle::End(skill->RefreshTime);
}

// Paths with too few points to curve through are never taken.
const PathBoomerang* BoomerangSkill::PickPath() const {
  const BoomerangGroupDirect* group = Group();
  if (!group || group->paths.empty()) return nullptr;
  // The upper bound is the list's size, so the index is valid only because the integer Range
  // leaves that bound out.
  const PathBoomerang* picked = group->paths[engine::Random::Range(0, static_cast<int>(group->paths.size()))];
  // An unfit draw is not repeated: it yields null, and ThrowOne drops that throw.
  return picked && picked->IsFlyable() ? picked : nullptr;
}

void BoomerangSkill::ThrowOne() {
  FindOpponent();
  BoomerangGroupDirect* group = Group();
  const engine::Template* prefab = goPrefabBoomerang.get();
  if (!group || !prefab) return;
  // No monster: the zero aim leaves the flights facing as they were.
  if (mainDirect.xy().SqrMagnitude() >= 1e-10f) group->transform().SetRight(mainDirect.xy());
  engine::Entity* boomerang = WeaponShots::SpawnAtSkill(*this, *prefab);
  if (!boomerang) return;
  // Read before the skill's scaling, so the boomerang can go back to the pool at the size it came
  // out with.
  const engine::Vec3 originScale = boomerang->transform().localScale();
  WeaponShots::ScaleBySkill(boomerang->transform(), originScale, *this);
  const PathBoomerang* path = PickPath();
  auto* flight = boomerang->GetComponent<PathFlight>();
  if (!path || !flight) {
    // The boomerang is already out and scaled here, so it has to be put back before leaving.
    ShotFlight::Despawn(*boomerang, originScale);
    return;
  }
  const float seconds = BulletStats::MoveTime(FlightSeconds, *this);
  waypoints_.clear();
  // World positions, read after the group has turned, so the curve already faces the aim.
  for (const engine::Transform* point : path->points) waypoints_.push_back(point->position());
  engine::World& here = world();
  const engine::EntityRef flying = boomerang->ref();
  flight->Fly(waypoints_, seconds, engine::PathType::CatmullRom)
      .OnComplete([&here, flying, originScale] { ShotFlight::PutBack(here, flying, originScale); });
  const float spin = engine::Random::Range(MinSpinDegrees, MaxSpinDegrees);
  // Given the same duration as the flight, so the spin ends with it.
  engine::Tweens::Rotate(boomerang->transform(), path->rotateLeft ? spin : -spin, seconds);
}

void BoomerangSkill::ListAuthoringFaults(std::vector<std::string>& faults) const {
  SkillBase::ListAuthoringFaults(faults);
  // Only the first group is checked, as throws use no other. A null path is reported as having 0
  // points.
  const BoomerangGroupDirect* group = Group();
  if (!group || group->paths.empty()) {
    faults.push_back("groupsDirect: no flights to throw along");
    return;
  }
  for (size_t i = 0; i < group->paths.size(); ++i) {
    const PathBoomerang* path = group->paths[i];
    if (path && path->IsFlyable()) continue;
    faults.push_back("groupsDirect[0].paths[" + std::to_string(i) + "].points: " +
                     std::to_string(path ? path->points.size() : 0) + " point(s), a flight needs " +
                     std::to_string(PathBoomerang::MinPoints));
  }
}

}  // namespace swarmbreak
