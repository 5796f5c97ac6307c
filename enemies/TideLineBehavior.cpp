/*
 * Lays a row of marks outward from this entity and spawns bullets at given points, both through
 * one pooled-spawn helper that sizes element i by the same rule. LayLine hands back positions and
 * mark references at matching indices. Burst takes a position and an index, so passing it the i-th
 * position with the same i gives a bullet scaled by the same factor as its mark.
 */
#include "enemies/TideLineBehavior.h"

#include "enemies/ITurnFaceable.h"
#include "engine/core/Transform.h"
#include "engine/templates/Template.h"

namespace swarmbreak {

void TideLineBehavior::Fields(engine::FieldList<TideLineBehavior>& f) {
  f.Include<EnemyBehavior>()
      .Field("tfBullet", &TideLineBehavior::tfBullet)
      .Field("tfMark", &TideLineBehavior::tfMark)
      .Field("distanceBullet", &TideLineBehavior::distanceBullet)
      .Field("DirectType", &TideLineBehavior::DirectType)
      .Field("bulletGrowBigger", &TideLineBehavior::bulletGrowBigger);
}

engine::Vec3 TideLineBehavior::GetDirect() const {
  if (DirectType == TideBulletDirect::LINE_HORIZONTAL)
    return turnFaceable && turnFaceable->IsFaceLeft() ? engine::Vec3(-1, 0, 0) : engine::Vec3(1, 0, 0);
  return Direction(transform().position(), HeroPosition());
}

float TideLineBehavior::TideScale(int i) const { return bulletGrowBigger ? 1 + 0.4f * static_cast<float>(i) : 1; }

void TideLineBehavior::LayLine(int count, std::vector<engine::Vec3>& positions, std::vector<engine::EntityRef>& marks) {
  const engine::Vec3 d = GetDirect();
  const engine::Vec3 from = transform().position();
  for (int i = 0; i < count; ++i) {
    // The i + 1 keeps the first mark off the starting point: facing right with a spacing of 1.5,
    // marks stand 1.5, 3 and 4.5 to the right.
    const engine::Vec3 p = from + d * (distanceBullet * static_cast<float>(i + 1));
    positions.push_back(p);
    engine::Entity* mark = SpawnScaled(tfMark, p, i);
    // A failed spawn still adds an empty reference, so both lists gain one element per step and
    // their indices stay matched.
    marks.push_back(mark ? mark->ref() : engine::EntityRef{});
  }
}

void TideLineBehavior::Burst(engine::Vec3 at, int i) {
  if (engine::Entity* bullet = SpawnScaled(tfBullet, at, i)) ReturnLater(*bullet, BulletLife);
}

engine::Entity* TideLineBehavior::SpawnScaled(const engine::TemplateRef& prefab, engine::Vec3 at, int i) {
  engine::Entity* spawned = SpawnFromPool(prefab, at);
  const engine::Template* authored = prefab.get();
  // Scaling starts from the template's authored scale, not the pooled object's current one, so
  // reuse does not compound it; a growing line gives element 2 a factor of 1.8.
  if (spawned && authored) spawned->transform().SetLocalScale(authored->root().scale * TideScale(i));
  return spawned;
}

}  // namespace swarmbreak
