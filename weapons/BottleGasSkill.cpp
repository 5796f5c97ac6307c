/*
 * Alternates between a waiting and a burning phase, told apart by isActiveFire and both timed from
 * refreshTime. When the wait is over, Update starts Launch, which lobs a bottle at each spot in
 * listTf; a bottle that lands calls Crack, which spawns a burning area and records it in
 * tfBurnings. When the burning time is over, Update starts PutOut, which takes those areas away
 * again. LevelUpChange fills listTf, so it has to run before Launch has anything to aim at.
 */
#include "weapons/BottleGasSkill.h"

#include <algorithm>

#include "battle/MainCharacter.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/templates/Template.h"
#include "engine/tween/Tweens.h"
#include "weapons/BulletStats.h"
#include "weapons/MainWeaponSkill.h"
#include "weapons/ParticleTrigger.h"
#include "weapons/ShotFlight.h"
#include "weapons/WeaponCycle.h"
#include "weapons/WeaponRef.h"
#include "weapons/WeaponHierarchy.h"
#include "weapons/WeaponShots.h"

namespace swarmbreak {

void BottleGasSkill::Fields(engine::FieldList<BottleGasSkill>& f) {
  f.Include<SkillBase>()
      .Field("prefabBottle", &BottleGasSkill::prefabBottle)
      .Field("prefabBurning", &BottleGasSkill::prefabBurning)
      .Field("ActiveTimeByLevel", &BottleGasSkill::ActiveTimeByLevel)
      .Field("listGroup", &BottleGasSkill::listGroup)
      .Field("bottleMoveTime", &BottleGasSkill::bottleMoveTime);
}

float BottleGasSkill::CurActiveTime() const {
  if (ActiveTimeByLevel.empty()) return 0;
  const int last = static_cast<int>(ActiveTimeByLevel.size()) - 1;
  // Level 1 reads entry 0, and levels past the end keep the last entry: with the default five,
  // level 7 burns for 4 seconds.
  return ActiveTimeByLevel[std::clamp(level - 1, 0, last)];
}

void BottleGasSkill::LevelUpChange() {
  refreshTime = engine::Time::time();
  for (size_t k = 0; k < listGroup.size(); ++k) {
    engine::Entity* group = listGroup[k];
    if (!group) continue;
    // Groups count from 0 and levels from 1, so level 3 turns on listGroup[2] and the others are
    // switched off.
    const bool current = static_cast<int>(k) + 1 == level;
    group->SetActive(current);
    if (!current) continue;
    WeaponHierarchy::CollectBelow(group->transform(), listTf);
    bottleMoveTime = BulletStats::MoveTime(bottleMoveTime, *this);
  }
}

void BottleGasSkill::Update() {
  // With the hero missing or dead, neither phase moves on; refreshTime and isActiveFire stay as
  // they are.
  if (!owner || !owner->IsAlive() || level < 1) return;
  const float now = engine::Time::time();
  if (isActiveFire) {
    // With refreshTime at 10 and an active time of 3, the areas start to go out once the clock
    // passes 13.
    if (now - CurActiveTime() <= refreshTime) return;
    WeaponCycle::StartVolley(*this, PutOut(world(), entity().ref()));
    // The next interval runs from the moment the areas start going out, not from when the last one
    // is gone.
    refreshTime = now;
    isActiveFire = false;
  } else if (now - CurTimeInterval() > refreshTime) {
    WeaponCycle::StartVolley(*this, Launch(world(), entity().ref()));
    WeaponCycle::Begin(refreshTime);
    isActiveFire = true;
  }
}

engine::Routine BottleGasSkill::Launch(engine::World& world, engine::EntityRef self) {
  BottleGasSkill* skill = WeaponRef::Resolve<BottleGasSkill>(world, self);
  if (!skill) co_return;
  // Leaves tfBurnings empty, so that it holds only the areas of this attack.
  skill->PutOutAll();
  // Spots are taken by index: a level gained mid-launch changes the list.
  for (size_t i = 0; i < skill->listTf.size(); ++i) {
    skill->Lob(skill->listTf[i]->position());
    co_await engine::WaitRealMs(StepWaitMs);
    skill = WeaponRef::Resolve<BottleGasSkill>(world, self);
    if (!skill) co_return;
    // Repeated after every bottle, so the burning time is measured from the last one and not from
    // the first.
    WeaponCycle::End(skill->refreshTime);
  }
  // No spots for this level: the burning phase is timed from now.
  if (skill->listTf.empty()) WeaponCycle::End(skill->refreshTime);
}

// The list is walked by index with its size read afresh each round, because a bottle landing
// during a wait can add to it. An area that is already gone is skipped.
engine::Routine BottleGasSkill::PutOut(engine::World& world, engine::EntityRef self) {
  BottleGasSkill* skill = WeaponRef::Resolve<BottleGasSkill>(world, self);
  if (!skill) co_return;
  for (size_t i = 0; i < skill->tfBurnings.size(); ++i) {
    if (engine::Entity* area = world.Resolve(skill->tfBurnings[i])) WeaponShots::DespawnIfOut(*area);
    co_await engine::WaitRealMs(StepWaitMs);
    skill = WeaponRef::Resolve<BottleGasSkill>(world, self);
    if (!skill) co_return;
  }
  skill->tfBurnings.clear();
}

void BottleGasSkill::PutOutAll() {
  for (engine::EntityRef ref : tfBurnings)
    if (engine::Entity* area = world().Resolve(ref)) WeaponShots::DespawnIfOut(*area);
  tfBurnings.clear();
}

void BottleGasSkill::Lob(engine::Vec3 landing) {
  const engine::Template* prefab = prefabBottle.get();
  if (!prefab) return;
  engine::Entity* bottle = WeaponShots::SpawnAtSkill(*this, *prefab);
  if (!bottle) return;
  WeaponShots::ScaleBySkill(bottle->transform(), BottleScale(), *this);
  engine::World& here = world();
  const engine::EntityRef self = entity().ref();
  const engine::EntityRef flying = bottle->ref();
  engine::Tweens::Move(bottle->transform(), landing, bottleMoveTime)
      .SetEase(engine::Ease::OutCubic)
      .OnComplete([&here, self, flying] {
        // Both weapon and bottle may have gone during the flight, so each is looked up again and
        // nothing cracks unless both are found.
        BottleGasSkill* skill = WeaponRef::Resolve<BottleGasSkill>(here, self);
        engine::Entity* cracked = MainWeaponSkill::StillOut(here, flying);
        if (!skill || !cracked) return;
        // Read before the bottle goes back to its pool, since Crack needs the spot afterwards.
        const engine::Vec3 at = cracked->transform().position();
        ShotFlight::Despawn(*cracked, skill->BottleScale());
        skill->Crack(at);
      });
  // Runs beside the move for the same time: one changes the scale, the other the position.
  engine::Tweens::PunchScale(bottle->transform(), engine::Vec3(PunchScale, PunchScale, PunchScale), bottleMoveTime,
                             1, 1)
      .SetEase(engine::Ease::OutCubic);
}

// The template's scale, not the spawned one's: a punch cut short must not
// leave its swing in the next bottle.
engine::Vec3 BottleGasSkill::BottleScale() const {
  return prefabBottle.get() ? prefabBottle.get()->root().scale : engine::Vec3::One();
}

void BottleGasSkill::Crack(engine::Vec3 landing) {
  // A bottle landing after its weapon evolved leaves nothing the weapon would not put out.
  if (!isActiveAndEnabled()) return;
  const engine::Template* prefab = prefabBurning.get();
  if (!prefab) return;
  engine::Entity* area = ShotFlight::Blast(world(), *prefab, landing, {});
  if (!area) return;
  // An area without a trigger component is still recorded below, so it is put out like the rest.
  if (auto* trigger = area->GetComponent<ParticleTrigger>()) trigger->Init(this);
  tfBurnings.push_back(area->ref());
}

// The areas still burning go out with their weapon (the bottles evolve).
void BottleGasSkill::OnDisable() {
  PutOutAll();
  // If the weapon is enabled again, it starts in the waiting phase.
  isActiveFire = false;
  SkillBase::OnDisable();
}

void BottleGasSkill::ListAuthoringFaults(std::vector<std::string>& faults) const {
  SkillBase::ListAuthoringFaults(faults);
  CheckCoversLevels(faults, "ActiveTimeByLevel", ActiveTimeByLevel.size());
  CheckCoversLevels(faults, "listGroup", listGroup.size());
  std::vector<engine::Transform*> spots;
  for (size_t i = 0; i < listGroup.size(); ++i) {
    if (listGroup[i]) WeaponHierarchy::CollectBelow(listGroup[i]->transform(), spots);
    // The index counts from 0, so a fault at listGroup[2] concerns level 3. A missing group is
    // reported like one without spots.
    if (!listGroup[i] || spots.empty()) faults.push_back("listGroup[" + std::to_string(i) + "]: no landing spots");
  }
}

}  // namespace swarmbreak
