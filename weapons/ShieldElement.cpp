/*
 * Grows and shrinks a blade with scale tweens, switching its collider at the start of each. Init
 * comes first, since it records the size that Active grows to.
 */
#include "weapons/ShieldElement.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

namespace swarmbreak {

void ShieldElement::Init(SkillBase* skill) {
  // Read before the scale is zeroed, or Active would grow the blade to nothing.
  originScale = transform().localScale();
  transform().SetLocalScale({0, 0, 0});
  BulletBase::Init(skill);
}

void ShieldElement::Active() {
  if (collider) collider->SetEnabled(true);
  engine::Tweens::Scale(transform(), originScale, GrowSeconds).SetEase(engine::Ease::Linear);
}

void ShieldElement::Deactive() {
  if (collider) collider->SetEnabled(false);
  engine::Tweens::Scale(transform(), engine::Vec3{0, 0, 0}, GrowSeconds).SetEase(engine::Ease::Linear);
}

}  // namespace swarmbreak
