#include "enemies/ItemOfBoss.h"

#include "common/EventDispatcher.h"
#include "common/StringConst.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"

namespace swarmbreak {

// Listens from its first activation for as long as it exists, spawned or not.
void ItemOfBoss::Start() {
  EventDispatcher::Instance().RegisterListener(EventID::BOSS_DIE, this, &ItemOfBoss::OnBossDie);
}

void ItemOfBoss::OnDestroy() { EventDispatcher::Instance().RemoveListeners(this); }

void ItemOfBoss::OnBossDie(engine::Component*, const EventParam&) {
  auto& pools = world().System<engine::PoolManager>();
  if (pools.IsSpawned(StringConst::POOL_BULLET_NAME, entity())) pools.Despawn(entity());
}

}  // namespace swarmbreak
