/*
 * Throws drills in sets, each throw ending the set before it. Update waits out the interval, aims
 * and calls CreateBullets, which despawns what is left of the old set and fills the new one. A
 * level-up and a straying DrillBulletRespawn call CreateBullets directly. The set is kept as
 * entity references, since a drill can end by itself between throws.
 */
#include "weapons/DrillSkill.h"

#include <algorithm>

#include "battle/FindOpponentSystem.h"
#include "battle/MainCharacter.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/templates/Template.h"
#include "weapons/DrillBullet.h"
#include "weapons/WeaponCycle.h"
#include "weapons/WeaponShots.h"
#include "weapons/TemplateFaults.h"

namespace swarmbreak {

void DrillSkill::Fields(engine::FieldList<DrillSkill>& f) {
  f.Include<SkillBase>().Field("prefabBullets", &DrillSkill::prefabBullets);
}

void DrillSkill::Update() {
  if (!owner || !owner->IsAlive() || level < 1) return;
  const float interval = isFirstShoot ? 0 : CurTimeInterval();
  if (engine::Time::time() - timeRefresh <= interval) return;
  isFirstShoot = false;
  WeaponCycle::Begin(timeRefresh);
  FindOpponent();
  CreateBullets();
}

// Without a monster the drill still goes, up and to the right.
void DrillSkill::FindOpponent() {
  mainDirect = findOpponentSystem ? findOpponentSystem->GetRandomDirectionToOpponent(transform().position())
                                  : engine::Vec3{};
  // Covers a missing search system as well as a search that returns no direction.
  if (mainDirect.xy().SqrMagnitude() == 0) mainDirect = {1, 1, 0};
}

const engine::Template* DrillSkill::PrefabBullet() const {
  // Level 1 takes entry 0. A level outside the list gives null, and CreateBullets then throws
  // nothing.
  if (level < 1 || level > static_cast<int>(prefabBullets.size())) return nullptr;
  return prefabBullets[level - 1].get();
}

void DrillSkill::CreateBullets() {
  for (engine::EntityRef ref : bullets) {
    engine::Entity* drill = world().Resolve(ref);
    // Passes over drills that have already ended, so that they are not despawned a second time.
    if (!drill || !WeaponShots::IsOut(*drill)) continue;
    if (auto* shot = drill->GetComponent<BulletBase>()) shot->DespawnThis();
  }
  bullets.clear();
  const engine::Template* prefab = PrefabBullet();
  // FindOpponent never leaves a zero direction, so zero here means the skill has not aimed yet.
  if (mainDirect.xy().SqrMagnitude() > 0 && prefab) {
    const int count = CurCountBullet();
    for (int i = 0; i < count; ++i) {
      // Has to come before Init, which copies mainDirect into the drill; aiming once outside the
      // loop would send the whole set the same way.
      FindOpponent();
      engine::Entity* drill = WeaponShots::SpawnAtSkill(*this, *prefab);
      if (!drill) continue;
      if (auto* shot = drill->GetComponent<BulletBase>()) shot->Init(this);
      bullets.push_back(drill->ref());
    }
  }
  WeaponCycle::End(timeRefresh);
}

// The first learn has never aimed, so this throw places nothing and the
// first-shot rule throws in the next frame.
void DrillSkill::LevelUpChange() {
  // A negative count would turn into a huge size in the cast, hence the floor of 0.
  bullets.reserve(static_cast<size_t>(std::max(CurCountBullet(), 0)));
  CreateBullets();
}

void DrillSkill::ListAuthoringFaults(std::vector<std::string>& faults) const {
  SkillBase::ListAuthoringFaults(faults);
  CheckCoversLevels(faults, "prefabBullets", prefabBullets.size());
  TemplateFaults::NeedEach(faults, "prefabBullets", prefabBullets);
}

}  // namespace swarmbreak
