/*
 * Keeps a drone and fires one beam from it per interval, adding a line of burns when isEvoled is
 * set. LevelUp creates the drone if none is live, and OnDisable destroys it. Update checks the
 * owner and the timer; CreateBullets then takes the aim and spawns the beam and burns. Unless
 * rigidFollow is authored, Init must run before the first LevelUp, or the drone's spring has no
 * body to follow.
 */
#include "weapons/SkillLaser.h"

#include "battle/FindOpponentSystem.h"
#include "battle/MainCharacter.h"
#include "common/StringConst.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/Template.h"
#include "shell/SoundController.h"
#include "weapons/BulletStats.h"
#include "weapons/WeaponShots.h"
#include "weapons/TemplateFaults.h"

namespace swarmbreak {

void SkillLaser::Fields(engine::FieldList<SkillLaser>& f) {
  f.Include<SkillBase>()
      .Field("prefabDrone", &SkillLaser::prefabDrone)
      .Field("rigidFollow", &SkillLaser::rigidFollow)
      .Field("listPrefabLaser", &SkillLaser::listPrefabLaser)
      .Field("isEvoled", &SkillLaser::isEvoled)
      .Field("prefabBurn", &SkillLaser::prefabBurn)
      .Field("distanceBurn", &SkillLaser::distanceBurn)
      .Field("maxBurningCount", &SkillLaser::maxBurningCount);
}

void SkillLaser::Init(MainCharacter* hero) {
  SkillBase::Init(hero);
  // The hero's body is a fallback; an authored one is kept.
  if (!rigidFollow && hero) rigidFollow = hero->entity().GetComponent<engine::Rigidbody2D>();
}

void SkillLaser::LevelUp() {
  SkillBase::LevelUp();
  // A live drone is carried over from level to level, and a new one is built just when it is
  // missing.
  if (!Drone()) CreateDrone();
}

void SkillLaser::CreateDrone() {
  const engine::Template* prefab = prefabDrone.get();
  if (!prefab) return;
  engine::Entity* drone = prefab->Instantiate(world());
  if (!drone) return;
  drone->transform().SetPosition(transform().position());
  if (auto* spring = drone->GetComponent<engine::SpringJoint2D>()) spring->connectedBody = rigidFollow;
  tfDrone = drone->ref();
}

void SkillLaser::OnDisable() {
  SkillBase::OnDisable();
  if (engine::Entity* drone = Drone()) world().Destroy(drone);
  tfDrone = {};
}

engine::Entity* SkillLaser::Drone() const {
  engine::Entity* drone = world().Resolve(tfDrone);
  // A drone already marked destroyed may still resolve, so it is counted as gone here. That lets
  // LevelUp replace it and keeps Update from firing out of it.
  return drone && !drone->destroyed() ? drone : nullptr;
}

void SkillLaser::OnLevelupAnySkill(engine::Component*, const EventParam&) { bulletScaleReal = BulletStats::Scale(*this); }

void SkillLaser::FindOpponent() {
  mainDirect = findOpponentSystem ? findOpponentSystem->GetDirectNearestOpponent() : engine::Vec3{};
}

// Stamped when it fires, so the next beam comes one interval after this one
// began; without its drone the cycle still goes round.
void SkillLaser::Update() {
  if (level < 1 || !owner || !owner->IsAlive()) return;
  if (engine::Time::time() - timeRefresh <= CurTimeInterval()) return;
  timeRefresh = engine::Time::time();
  if (Drone()) CreateBullets();
}

const engine::Template* SkillLaser::curPrefabLaser() const {
  // Level 1 reads index 0. Level 0, or a level past the end of the list, yields null and so no
  // beam, instead of an index out of range.
  if (level < 1 || level > static_cast<int>(listPrefabLaser.size())) return nullptr;
  return listPrefabLaser[level - 1].get();
}

void SkillLaser::CreateBullets() {
  engine::Entity* drone = Drone();
  const engine::Template* beam = curPrefabLaser();
  // Checked before the sound, so an attack without a drone or a beam is silent too.
  if (!drone || !beam) return;
  FindOpponent();
  SoundController::Instance()->PlaySound(SOUND_TYPE::SKILL_DRONE_LASER);
  auto& pools = world().System<engine::PoolManager>();
  const engine::Vec3 from = drone->transform().position();
  // Both spawns start from the beam template's rotation; PointUp then turns the beam to the aim,
  // while the burns keep this one.
  const float rotation = beam->root().rotation;
  if (engine::Entity* laser = pools.Spawn(StringConst::POOL_BULLET_NAME, *beam, from, rotation)) {
    laser->transform().SetLocalScale(beam->root().scale * bulletScaleReal);
    WeaponShots::PointUp(laser->transform(), mainDirect.xy());
  }
  const engine::Template* burn = prefabBurn.get();
  // The burns do not depend on the beam's spawn: if the pool returns no laser, an evolved weapon
  // still lays them.
  if (!isEvoled || !burn) return;
  // The first burn lies at the drone and the rest step outward along the aim. For a unit aim, a
  // distanceBurn of 2 and a count of 4 place them 0, 2, 4 and 6 units out; a zero aim stacks them
  // all at the drone.
  for (int i = 0; i < maxBurningCount; ++i)
    pools.Spawn(StringConst::POOL_BULLET_NAME, *burn, from + mainDirect * (static_cast<float>(i) * distanceBurn), rotation);
}

void SkillLaser::ListAuthoringFaults(std::vector<std::string>& faults) const {
  SkillBase::ListAuthoringFaults(faults);
  TemplateFaults::Needs(faults, "prefabDrone", prefabDrone);
  CheckCoversLevels(faults, "listPrefabLaser", listPrefabLaser.size());
  // Length and content are checked apart, since a list long enough for the levels can still hold
  // an empty entry.
  TemplateFaults::NeedEach(faults, "listPrefabLaser", listPrefabLaser);
  // Asked of the evolved form alone, as the plain one never spawns burns.
  if (isEvoled) TemplateFaults::Needs(faults, "prefabBurn", prefabBurn);
}

}  // namespace swarmbreak
