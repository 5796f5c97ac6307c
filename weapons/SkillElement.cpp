/*
 * Drops a volley of impacts one at a time on a ring around the owner. Update opens the cycle and
 * starts Rain, which spawns a drop per step and closes the cycle after the last wait. Because Rain
 * suspends, it holds a ref and looks the skill up again after each wait.
 */
#include "weapons/SkillElement.h"

#include "battle/MainCharacter.h"
#include "common/StringConst.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/Template.h"
#include "weapons/BulletStats.h"
#include "weapons/RandomCircle.h"
#include "weapons/WeaponCycle.h"
#include "weapons/TemplateFaults.h"

namespace swarmbreak {

void SkillElement::Fields(engine::FieldList<SkillElement>& f) {
  f.Include<SkillBase>()
      .Field("prefabBullet", &SkillElement::prefabBullet)
      .Field("MinDistance", &SkillElement::MinDistance)
      .Field("DeltaDistance", &SkillElement::DeltaDistance);
}

void SkillElement::Awake() {
  curMinDistance = MinDistance;
  deltaDistance = DeltaDistance;
}

void SkillElement::OnLevelupAnySkill(engine::Component*, const EventParam&) {
  if (isDisable) return;
  bulletScaleReal = BulletStats::Scale(*this);
  // Scaled from the authored sizes, not the current ones, so repeated level-ups do not compound.
  // At scale 1.2 the defaults give 6 and 1.2, a ring from 6 to 7.2 units out.
  curMinDistance = MinDistance * bulletScaleReal;
  deltaDistance = DeltaDistance * bulletScaleReal;
}

void SkillElement::Update() {
  if (isDisable || !WeaponCycle::IsDue(*this, timeRefresh)) return;
  WeaponCycle::Begin(timeRefresh);
  CreateBullets();
}

void SkillElement::CreateBullets() { WeaponCycle::StartVolley(*this, Rain(world(), entity().ref())); }

engine::Vec3 SkillElement::PointOnRing(engine::Vec3 centre) const {
  engine::Vec2 direction = RandomCircle::InsideUnitCircle();
  // Only the angle of the sample is kept. One too close to zero has no usable direction and puts
  // the drop on the centre itself.
  direction = direction.SqrMagnitude() < 1e-10f ? engine::Vec2{} : direction.Normalized();
  const float distance = curMinDistance + deltaDistance * engine::Random::Value();
  return centre + engine::Vec3(direction * distance, 0);
}

engine::Routine SkillElement::Rain(engine::World& world, engine::EntityRef self) {
  auto* skill = WeaponCycle::Resume<SkillElement>(world, self);
  if (!skill) co_return;
  // Fixed for the whole volley, so a level gained midway changes the count from the next volley
  // on.
  const int count = skill->CurCountBullet();
  for (int i = 0; i < count; ++i) {
    const engine::Template* drop = skill->prefabBullet.get();
    // A missing drop or owner skips the spawn, but the waits still run and the cycle still closes.
    if (drop && skill->owner) {
      const engine::Vec3 at = skill->PointOnRing(skill->owner->transform().position());
      world.System<engine::PoolManager>().Spawn(StringConst::POOL_BULLET_NAME, *drop, at, 0);
    }
    co_await engine::WaitRealMs(DropGapMs);
    skill = WeaponCycle::Resume<SkillElement>(world, self);
    if (!skill) co_return;
  }
  WeaponCycle::End(skill->timeRefresh);
}

void SkillElement::ListAuthoringFaults(std::vector<std::string>& faults) const {
  SkillBase::ListAuthoringFaults(faults);
  TemplateFaults::Needs(faults, "prefabBullet", prefabBullet);
}

}  // namespace swarmbreak
