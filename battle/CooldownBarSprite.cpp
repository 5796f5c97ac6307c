/*
 * Draws a followed cooldown as a bar and posts one event per cycle when the bar passes ActionFill.
 * Follow stores the source along with its component and entity, and each Update checks that the
 * component still exists before reading it. Redraw runs only when one of the two times has
 * changed.
 */
#include "battle/CooldownBarSprite.h"

#include <algorithm>

#include "battle/ICoolDown.h"
#include "common/EventDispatcher.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace swarmbreak {

void CooldownBarSprite::Fields(engine::FieldList<CooldownBarSprite>& f) { f.Field("fill", &CooldownBarSprite::fill); }

void CooldownBarSprite::Follow(ICoolDown& source, engine::Component& owner) {
  source_ = &source;
  sourceComponent_ = &owner;
  sourceEntity_ = owner.entity().ref();
  // NaN equals nothing, itself included, so the next Update redraws whatever the new source
  // reports.
  drawnRemaining_ = drawnCooldown_ = std::numeric_limits<float>::quiet_NaN();
}

engine::Component* CooldownBarSprite::sourceComponent() const {
  if (!sourceComponent_) return nullptr;
  const engine::Entity* owner = world().Resolve(sourceEntity_);
  if (!owner) return nullptr;
  // The stored pointer is only compared here, so a component that has been destroyed is not
  // dereferenced.
  for (const auto& c : owner->components())
    if (c.get() == sourceComponent_) return sourceComponent_;
  return nullptr;
}

ICoolDown* CooldownBarSprite::source() const { return sourceComponent() ? source_ : nullptr; }

void CooldownBarSprite::Update() {
  const ICoolDown* cd = source();
  if (!cd) return;
  const float remaining = cd->TimeRemaining();
  const float cooldown = cd->TimeCoolDown();
  if (remaining == drawnRemaining_ && cooldown == drawnCooldown_) return;
  drawnRemaining_ = remaining;
  drawnCooldown_ = cooldown;
  Redraw(remaining, cooldown);
}

void CooldownBarSprite::Redraw(float remaining, float cooldown) {
  remaining = std::max(remaining, 0.0f);
  // A weapon without an interval yet counts as ready.
  const float share = cooldown > 0 ? std::min(remaining / cooldown, 1.0f) : 1.0f;
  if (fill) {
    engine::Vec3 scale = fill->localScale();
    scale.x = share;
    fill->SetLocalScale(scale);
  }
  // Both comparisons are strict, so a share of exactly ActionFill changes nothing. With a cooldown
  // of 2, 1.8 remaining gives 0.9 and posts once; the next post needs a share below 0.8 first.
  if (armed_ && share > ActionFill) {
    armed_ = false;
    EventDispatcher::Instance().PostEvent(this, EventID::MAIN_WEAPON_ACTION);
  } else if (!armed_ && share < ActionFill) {
    armed_ = true;
  }
}

}  // namespace swarmbreak
