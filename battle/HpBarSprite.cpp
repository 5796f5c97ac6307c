#include "battle/HpBarSprite.h"

#include <algorithm>

#include "battle/IAlive.h"
#include "engine/core/Transform.h"

namespace swarmbreak {

void HpBarSprite::Fields(engine::FieldList<HpBarSprite>& f) { f.Field("fill", &HpBarSprite::fill); }

void HpBarSprite::Update() {
  if (!unit_ || !fill) return;
  const int hp = unit_->HpRemaining();
  const int hpMax = unit_->HpMax();
  if (hp == drawnHp_ && hpMax == drawnHpMax_) return;
  drawnHp_ = hp;
  drawnHpMax_ = hpMax;
  // A unit below zero (the killing hit has no floor) shows an empty bar, not a flipped one.
  const float share = hpMax > 0 ? std::max(0.0f, static_cast<float>(hp) / static_cast<float>(hpMax)) : 0.0f;
  engine::Vec3 scale = fill->localScale();
  scale.x = share;
  fill->SetLocalScale(scale);
}

}  // namespace swarmbreak
