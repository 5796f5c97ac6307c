/*
 * Turns the current level's marker pattern to the aim and sends one pellet toward each marker.
 * Update runs a whole attack in one call: it opens the cycle, refreshes mainDirect and fires, and
 * CreateBullets closes the cycle on the same RefreshTime. LevelUpChange keeps just the current
 * level's pattern active.
 */
#include "weapons/ShotgunSkill.h"

#include "battle/FindOpponentSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/templates/Template.h"
#include "weapons/ShotFlight.h"
#include "weapons/ShotgunDirect.h"
#include "weapons/WeaponCycle.h"
#include "weapons/WeaponHierarchy.h"
#include "weapons/WeaponShots.h"

namespace swarmbreak {

void ShotgunSkill::Fields(engine::FieldList<ShotgunSkill>& f) {
  f.Include<SkillBase>()
      .Field("groupsDirect", &ShotgunSkill::groupsDirect)
      .Field("goPrefabBullet", &ShotgunSkill::goPrefabBullet)
      .Field("bulletSpeed", &ShotgunSkill::bulletSpeed)
      .Field("timeMove", &ShotgunSkill::timeMove);
}

void ShotgunSkill::Init(MainCharacter* hero) {
  SkillBase::Init(hero);
  RefreshTime = engine::Time::time();
}

void ShotgunSkill::Update() {
  if (!WeaponCycle::IsDue(*this, RefreshTime)) return;
  WeaponCycle::Begin(RefreshTime);
  FindOpponent();
  CreateBullets();
}

void ShotgunSkill::FindOpponent() {
  mainDirect = findOpponentSystem ? findOpponentSystem->GetMainDirect() : engine::Vec3{};
}

ShotgunDirect* ShotgunSkill::CurGroup() const {
  // Levels count from 1 and the vector from 0, so level 3 reads index 2, while level 0 shares
  // index 0 with level 1.
  const size_t index = level > 0 ? static_cast<size_t>(level - 1) : 0;
  return index < groupsDirect.size() ? groupsDirect[index] : nullptr;
}

void ShotgunSkill::LevelUpChange() {
  ShotgunDirect* current = CurGroup();
  // With no pattern for the level, current is null and every group is switched off.
  for (ShotgunDirect* group : groupsDirect)
    if (group) group->entity().SetActive(group == current);
}

void ShotgunSkill::CreateBullets() {
  if (ShotgunDirect* group = CurGroup(); group && goPrefabBullet.get()) {
    // The root turns first, so the marker positions read next already follow the aim.
    group->Root().SetRight(mainDirect.xy());
    for (const engine::Transform* marker : group->directs) FirePellet(marker->position());
  }
  WeaponCycle::End(RefreshTime);
}

void ShotgunSkill::FirePellet(engine::Vec3 marker) {
  engine::Entity* pellet = WeaponShots::SpawnAtSkill(*this, *goPrefabBullet.get());
  if (!pellet) return;
  // Read before the skill's scaling, so the flight gives back the unscaled size.
  const engine::Vec3 originScale = pellet->transform().localScale();
  WeaponShots::ScaleBySkill(pellet->transform(), originScale, *this);
  const engine::Vec3 from = transform().position();
  const engine::Vec2 toMarker = (marker - from).xy();
  // A marker practically on top of the skill gives a zero direction, and its pellet ends where it
  // began.
  const engine::Vec2 direction = toMarker.SqrMagnitude() < 1e-10f ? engine::Vec2{} : toMarker.Normalized();
  WeaponShots::PointAlong(pellet->transform(), direction);
  // The marker sets the direction but not the range: the defaults give 0.45 × 10 = 4.5 units.
  ShotFlight::FlyAndLand(*pellet, from + engine::Vec3(direction, 0) * (timeMove * bulletSpeed), timeMove,
                         engine::Ease::Linear, originScale);
}

void ShotgunSkill::ListAuthoringFaults(std::vector<std::string>& faults) const {
  SkillBase::ListAuthoringFaults(faults);
  CheckCoversLevels(faults, "groupsDirect", groupsDirect.size());
  std::vector<engine::Transform*> markers;
  for (size_t i = 0; i < groupsDirect.size(); ++i) {
    if (groupsDirect[i]) WeaponHierarchy::CollectBelow(groupsDirect[i]->Root(), markers);
    if (!groupsDirect[i] || markers.empty())
      faults.push_back("groupsDirect[" + std::to_string(i) + "]: no pellet markers");
  }
}

}  // namespace swarmbreak
