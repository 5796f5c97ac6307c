/*
 * Turn only picks a target blend; Update moves the current blend toward it by at most
 * valuePerFrame a call, then writes it and the advancing texture offset to the beam's property
 * block.
 */
#include "weapons/SwordLaserBullet.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"

namespace swarmbreak {

void SwordLaserBullet::Fields(engine::FieldList<SwordLaserBullet>& f) {
  f.Field("valuePerFrame", &SwordLaserBullet::valuePerFrame)
      .Field("maxBlendValue", &SwordLaserBullet::maxBlendValue)
      .Field("centerBlendValue", &SwordLaserBullet::centerBlendValue)
      .Field("minBlendValue", &SwordLaserBullet::minBlendValue)
      .Field("disableBlendShape", &SwordLaserBullet::disableBlendShape)
      .Field("beam", &SwordLaserBullet::beam);
}

void SwordLaserBullet::Turn(float state) {
  targetBlend = state < 0 ? minBlendValue : state > 0 ? maxBlendValue : centerBlendValue;
}

void SwordLaserBullet::Update() {
  if (!disableBlendShape) {
    // The clamp stops the last step from overshooting: from 50 to 150 at 10 a call takes ten
    // updates. valuePerFrame must not be negative, or the clamp's bounds cross.
    const float step = std::clamp(targetBlend - curValueBlend, -valuePerFrame, valuePerFrame);
    curValueBlend += step;
    if (beam) beam->GetPropertyBlock().SetFloat(BlendWeightProperty, curValueBlend);
  }
  textureOffsetX += TextureScrollPerFrame;
  if (beam) beam->GetPropertyBlock().SetFloat(TextureOffsetProperty, textureOffsetX);
}

}  // namespace swarmbreak
