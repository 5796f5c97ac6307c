/*
 * Keeps one drone and has it fire spaced volleys at a chosen monster. LevelUp creates the drone
 * when none resolves, and OnDisable destroys it. Update opens the cycle, FindOpponent stores the
 * target, and CreateBullets starts Volley, which calls Loose once per step and then closes the
 * cycle. Drone and target are held as refs, since either may vanish while the routine waits.
 */
#include "weapons/SkillFireball.h"

#include "battle/FindOpponentSystem.h"
#include "battle/MainCharacter.h"
#include "common/StringConst.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/Template.h"
#include "weapons/BulletStats.h"
#include "weapons/ShotFlight.h"
#include "weapons/WeaponCycle.h"
#include "weapons/WeaponRef.h"
#include "weapons/WeaponShots.h"

namespace swarmbreak {

void SkillFireball::Fields(engine::FieldList<SkillFireball>& f) {
  f.Include<SkillBase>()
      .Field("prefabDrone", &SkillFireball::prefabDrone)
      .Field("rigidFollow", &SkillFireball::rigidFollow)
      .Field("prefabBullet", &SkillFireball::prefabBullet)
      .Field("prefabExplorer", &SkillFireball::prefabExplorer)
      .Field("bulletSpeed", &SkillFireball::bulletSpeed);
}

void SkillFireball::OnLevelupAnySkill(engine::Component*, const EventParam&) {
  // The authored bulletSpeed stays untouched and the result goes into bulletSpeedReal, so bonuses
  // are not applied on top of earlier ones.
  bulletSpeedReal = BulletStats::MoveSpeed(bulletSpeed, *this);
  bulletScaleReal = BulletStats::Scale(*this);
}

void SkillFireball::Update() {
  if (!WeaponCycle::IsDue(*this, timeRefresh)) return;
  WeaponCycle::Begin(timeRefresh);
  FindOpponent();
  CreateBullets();
}

void SkillFireball::OnDisable() {
  SkillBase::OnDisable();
  if (engine::Entity* drone = Drone()) world().Destroy(drone);
  // Cleared so that Drone() finds nothing and the next LevelUp builds a new drone.
  tfDrone = {};
}

void SkillFireball::FindOpponent() {
  engine::Transform* nearest = findOpponentSystem ? findOpponentSystem->GetOpponentNearest() : nullptr;
  // With no monster the ref is emptied, which makes Volley skip its shots instead of firing at the
  // previous target.
  tfTarget = nearest ? nearest->entity().ref() : engine::EntityRef{};
}

engine::Entity* SkillFireball::Drone() const { return world().Resolve(tfDrone); }

void SkillFireball::LevelUp() {
  SkillBase::LevelUp();
  if (!Drone()) CreateDrone();
}

void SkillFireball::CreateDrone() {
  const engine::Template* prefab = prefabDrone.get();
  if (!prefab) return;
  engine::Entity* drone = prefab->Instantiate(world());
  if (!drone) return;
  drone->transform().SetPosition(transform().position());
  engine::Rigidbody2D* follow = rigidFollow;
  // An authored body wins over the owner's. The fallback stays local, so rigidFollow is not
  // overwritten and the owner is asked again for each new drone.
  if (!follow && owner) follow = owner->entity().GetComponent<engine::Rigidbody2D>();
  if (auto* spring = drone->GetComponent<engine::SpringJoint2D>()) spring->connectedBody = follow;
  drone->SetActive(true);
  tfDrone = drone->ref();
}

void SkillFireball::CreateBullets() { WeaponCycle::StartVolley(*this, Volley(world(), entity().ref())); }

engine::Routine SkillFireball::Volley(engine::World& world, engine::EntityRef self) {
  SkillFireball* skill = WeaponRef::Resolve<SkillFireball>(world, self);
  if (!skill) co_return;
  if (world.Resolve(skill->tfTarget) && skill->Drone()) {
    const int count = skill->CurCountBullet();
    for (int i = 0; i < count; ++i) {
      // Both are resolved anew at each step: pointers from before the wait may no longer hold, and
      // the fresh position lets the next fireball follow a moving monster.
      const engine::Entity* target = world.Resolve(skill->tfTarget);
      const engine::Entity* drone = skill->Drone();
      // The monster died or the drone went between two fireballs.
      if (!target || !drone) break;
      skill->Loose(*drone, target->transform().position());
      co_await engine::WaitRealMs(StepWaitMs);
      skill = WeaponRef::Resolve<SkillFireball>(world, self);
      if (!skill) co_return;
    }
  }
  // Reached after a full volley, after one broken off, and when there was no target or drone to
  // begin with, so each of these closes the cycle.
  WeaponCycle::End(skill->timeRefresh);
}

void SkillFireball::Loose(const engine::Entity& drone, engine::Vec3 target) {
  const engine::Template* fireball = prefabBullet.get();
  if (!fireball) return;
  const engine::Vec3 from = drone.transform().position();
  engine::Entity* shot = world().System<engine::PoolManager>().Spawn(StringConst::POOL_BULLET_NAME, *fireball, from, 0);
  if (!shot) return;
  // The template's scale is both the base for this shot's size and the value restored on landing.
  const engine::Vec3 originScale = fireball->root().scale;
  shot->transform().SetLocalScale(originScale * bulletScaleReal);
  WeaponShots::PointAlong(shot->transform(), (target - from).xy());
  // Flight time is distance over speed, so near and far shots fly equally fast: 3.5 units at speed
  // 7 take 0.5 seconds. A speed of zero or less gives a flight time of 0 instead of a division by
  // zero.
  const float seconds = bulletSpeedReal > 0 ? engine::Vec2::Distance(from.xy(), target.xy()) / bulletSpeedReal : 0;
  ShotFlight::FlyAndLand(*shot, target, seconds, engine::Ease::Linear, originScale, prefabExplorer.get(),
                         bulletScaleReal);
}

}  // namespace swarmbreak
