/*
 * Spawns a ballista from the bullet pool on each level change and schedules its removal.
 * LevelUpChange lists the new entity's ref and starts a delay; when that runs out, TakeDown drops
 * the ref and despawns the entity if it still resolves.
 */
#include "weapons/SkillBalista.h"

#include <algorithm>

#include "common/Extensions.h"
#include "common/StringConst.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/Template.h"
#include "weapons/RandomCircle.h"
#include "weapons/WeaponShots.h"
#include "weapons/TemplateFaults.h"

namespace swarmbreak {

void SkillBalista::Fields(engine::FieldList<SkillBalista>& f) {
  f.Include<SkillBase>()
      .Field("prefabBalista", &SkillBalista::prefabBalista)
      .Field("balistaLifeTime", &SkillBalista::balistaLifeTime);
}

void SkillBalista::LevelUpChange() {
  const engine::Template* prefab = prefabBalista.get();
  if (!prefab) return;
  engine::Vec3 at = transform().position() + engine::Vec3(RandomCircle::InsideUnitCircle() * 2, 0);
  // The random offset reaches up to 2 units in the plane, and depth is forced to 0 whatever the
  // skill's own z.
  at.z = 0;
  engine::Entity* balista =
      world().System<engine::PoolManager>().Spawn(StringConst::POOL_BULLET_NAME, *prefab, at, prefab->root().rotation);
  if (!balista) return;
  const engine::EntityRef standing = balista->ref();
  listBalista.push_back(standing);
  // The callback keeps a ref instead of the pointer, because the entity may be gone before the
  // delay ends.
  Extensions::StartDelayAction(*this, balistaLifeTime, [this, standing] { TakeDown(standing); });
}

void SkillBalista::TakeDown(engine::EntityRef balista) {
  std::erase(listBalista, balista);
  if (engine::Entity* standing = world().Resolve(balista)) WeaponShots::DespawnIfOut(*standing);
}

void SkillBalista::ListAuthoringFaults(std::vector<std::string>& faults) const {
  SkillBase::ListAuthoringFaults(faults);
  TemplateFaults::Needs(faults, "prefabBalista", prefabBalista);
}

}  // namespace swarmbreak
