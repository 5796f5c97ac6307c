/*
 * Breaks a pooled box on any touch and drops what it holds. The touch only sends the box back to
 * its pool; the drop itself hangs on the despawn callback, so there is a single place where
 * content comes out.
 */
#include "battle/BoxUnit.h"

#include <algorithm>

#include "common/Extensions.h"
#include "common/GameStaticData.h"
#include "common/StringConst.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/Template.h"

namespace swarmbreak {
namespace {

bool IsExperienceGem(const engine::Template& item) {
  const auto& tags = GameStaticData::ITEM_EXP_TYPE;
  return std::find(tags.begin(), tags.end(), item.root().tag) != tags.end();
}

}  // namespace

void BoxUnit::Fields(engine::FieldList<BoxUnit>& f) {
  f.Field("listItem", &BoxUnit::listItem).Field("prefabFxDeath", &BoxUnit::prefabFxDeath);
}

void BoxUnit::OnTriggerEnter(engine::Collider&) { Break(); }
void BoxUnit::OnCollisionEnter(engine::Collider&) { Break(); }

void BoxUnit::Break() {
  // Once the box is out of the pool's spawned set, a further touch does nothing, so it is not
  // despawned twice.
  auto& pools = world().System<engine::PoolManager>();
  if (pools.IsSpawned(StringConst::POOL_ITEM_NAME, entity())) pools.Despawn(entity());
}

// However the box leaves the field, its content comes out.
void BoxUnit::OnDespawned() { ReleaseContent(); }

void BoxUnit::ReleaseContent() {
  auto& pools = world().System<engine::PoolManager>();
  const engine::Vec3 at = transform().position();
  if (listItem.empty()) {
    engine::Log::Warning("Box Empty");
  } else if (const engine::Template* item = Extensions::GetRandomElement(listItem).get()) {
    // Experience gems must go into their own pool, because a magnet pull gathers its gems from
    // that pool alone.
    pools.Spawn(IsExperienceGem(*item) ? StringConst::POOL_EXP_NAME : StringConst::POOL_ITEM_NAME, *item, at, 0);
  }
  if (const engine::Template* fx = prefabFxDeath.get())
    pools.Spawn(StringConst::POOL_BULLET_NAME, *fx, at, fx->root().rotation);
}

}  // namespace swarmbreak
