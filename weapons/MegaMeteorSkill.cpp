/*
 * Each frame moves a quarter index on when its time is up, and once the skill's interval has
 * passed spawns two bullets half a circle apart. The spawn points lie between two neighbouring
 * directions, placed by the time since the index last moved, so Update advances the index before
 * CreateBullets reads it. Radius and quarter length are set by the level-up handler.
 */
#include "weapons/MegaMeteorSkill.h"

#include <algorithm>

#include "battle/MainCharacter.h"
#include "common/StringConst.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/Template.h"
#include "weapons/BulletStats.h"
#include "weapons/VectorArc.h"
#include "weapons/TemplateFaults.h"

namespace swarmbreak {

void MegaMeteorSkill::Fields(engine::FieldList<MegaMeteorSkill>& f) {
  f.Include<SkillBase>()
      .Field("prefabBullet", &MegaMeteorSkill::prefabBullet)
      .Field("timeMoveCircle", &MegaMeteorSkill::timeMoveCircle)
      .Field("distanceBulletToCharacter", &MegaMeteorSkill::distanceBulletToCharacter);
}

void MegaMeteorSkill::OnLevelupAnySkill(engine::Component*, const EventParam&) {
  if (isDisable) return;
  bulletScaleReal = BulletStats::Scale(*this);
  curDistanceBulletToCharacter = bulletScaleReal * distanceBulletToCharacter;
  timeMoveLine = timeMoveCircle / 4;
}

void MegaMeteorSkill::Update() {
  if (!owner || !owner->IsAlive() || isDisable || level < 1) return;
  const float now = engine::Time::time();
  // The stamp becomes the current time, so a long frame moves the index on by one quarter at most
  // and the overshoot is dropped.
  if (now - timeMoveLine >= lastTimeUpdateLine) {
    lastTimeUpdateLine = now;
    curLineId = (curLineId + 1) % 4;
  }
  if (now - timeRefresh <= CurTimeInterval()) return;
  timeRefresh = now;
  CreateBullets();
}

std::array<engine::Vec3, 2> MegaMeteorSkill::ImpactOffsets() const {
  // The check avoids dividing by zero, and the clamp stops a late frame from overshooting the
  // quarter's end.
  const float t =
      timeMoveLine > 0 ? std::clamp((engine::Time::time() - lastTimeUpdateLine) / timeMoveLine, 0.0f, 1.0f) : 0;
  const float r = curDistanceBulletToCharacter;
  // The modulo closes the circle: with curLineId 3 one meteor goes from directs[3] to directs[0],
  // the other from directs[1] to directs[2].
  auto along = [&](int from) { return VectorArc::Slerp(directs[from % 4] * r, directs[(from + 1) % 4] * r, t); };
  return {along(curLineId), along(curLineId + 2)};
}

void MegaMeteorSkill::CreateBullets() {
  const engine::Template* prefab = prefabBullet.get();
  if (!prefab) return;
  auto& pools = world().System<engine::PoolManager>();
  const engine::Vec3 at = transform().position();
  for (const engine::Vec3& offset : ImpactOffsets()) pools.Spawn(StringConst::POOL_BULLET_NAME, *prefab, at + offset, 0);
}

void MegaMeteorSkill::ListAuthoringFaults(std::vector<std::string>& faults) const {
  SkillBase::ListAuthoringFaults(faults);
  TemplateFaults::Needs(faults, "prefabBullet", prefabBullet);
}

}  // namespace swarmbreak
