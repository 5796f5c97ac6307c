/*
 * Each spawn writes the current heal amount into the text and starts an upward move, whose
 * completion sends the number back to its pool. The amount is read from shared state in OnSpawned,
 * so it has to be set before the spawn.
 */
#include "battle/HealingDamage.h"

#include <cstdio>

#include "progression/GameDynamicData.h"
#include "common/StringConst.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tweens.h"

namespace swarmbreak {

void HealingDamage::Fields(engine::FieldList<HealingDamage>& f) {
  f.Field("text", &HealingDamage::text).Field("rise", &HealingDamage::rise).Field("moveTime", &HealingDamage::moveTime);
}

void HealingDamage::Awake() {
  if (!text) text = entity().GetComponent<engine::TextRenderer>();
}

void HealingDamage::OnSpawned() {
  if (text) {
    // Written in place: a heal is a few digits and needs no new string.
    char digits[16];
    // The longest 32-bit value, -2147483648, takes 11 characters and a terminator, which fits in
    // 16.
    const int length = std::snprintf(digits, sizeof digits, "%d", GameDynamicData::healAmount);
    text->SetText(std::string_view(digits, static_cast<size_t>(length)));
  }
  engine::Tweens::Move(transform(), transform().position() + engine::Vec3(0, rise, 0), moveTime)
      .OnComplete([this] { ReturnToPool(); });
}

void HealingDamage::ReturnToPool() {
  auto& pools = world().System<engine::PoolManager>();
  // A number no longer spawned when the move ends is left alone, so it is not returned twice.
  if (pools.IsSpawned(StringConst::POOL_PROPS_NAME, entity())) pools.Despawn(entity());
}

}  // namespace swarmbreak
