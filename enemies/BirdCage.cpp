/*
 * Confines a boss fight to a circle and hands out random points within it. Awake publishes the
 * cage through GameDynamicData::BirdCage, LateUpdate pulls the hero and the spawned opponents back
 * within the walls, and the boss's death withdraws the pointer and destroys the entity.
 */
#include "enemies/BirdCage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/EventDispatcher.h"
#include "common/StringConst.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "progression/GameDynamicData.h"

namespace swarmbreak {

void BirdCage::Fields(engine::FieldList<BirdCage>& f) { f.Field("range", &BirdCage::range); }

void BirdCage::Awake() { GameDynamicData::BirdCage = this; }

void BirdCage::OnEnable() {
  EventDispatcher::Instance().RegisterListener(EventID::BOSS_DIE, this, &BirdCage::OnBossDie);
}

void BirdCage::OnDisable() { EventDispatcher::Instance().RemoveListeners(this); }

void BirdCage::OnDestroy() {
  // Cleared only while it still names this cage, so a cage that woke later keeps its place.
  if (GameDynamicData::BirdCage == this) GameDynamicData::BirdCage = nullptr;
}

void BirdCage::LateUpdate() {
  if (engine::Entity* hero = world().FindWithTag(StringConst::TAG_PLAYER)) KeepInside(hero->transform());
  for (engine::Entity* opponent : world().System<engine::PoolManager>().Spawned(StringConst::POOL_OPPONENT_NAME))
    KeepInside(opponent->transform());
}

void BirdCage::KeepInside(engine::Transform& body) const {
  // With range 5 the limit is 4.6, so a body 9.2 out is scaled by 0.5 back to 4.6. The limit is
  // never negative, so the division below is reached only with a distance above zero.
  const float limit = std::max(range - WallThickness, 0.0f);
  const engine::Vec3 center = transform().position();
  const engine::Vec3 at = body.position();
  const engine::Vec2 offset = at.xy() - center.xy();
  const float distance = offset.Magnitude();
  if (distance <= limit) return;
  const engine::Vec2 inside = center.xy() + offset * (limit / distance);
  body.SetPosition({inside.x, inside.y, at.z});
}

bool BirdCage::ValidPos(engine::Vec3 point) const {
  const engine::Vec2 offset = point.xy() - transform().position().xy();
  return offset.Magnitude() < range;
}

engine::Vec3 BirdCage::GetRandomPosAroundPlayer() const {
  engine::Entity* hero = world().FindWithTag(StringConst::TAG_PLAYER);
  return RandomPosAround(hero ? hero->transform().position() : transform().position(), AroundPlayerRadius);
}

engine::Vec3 BirdCage::GetRandomPosInsideCage() const { return RandomPosAround(transform().position(), range); }

engine::Vec3 BirdCage::RandomPosAround(engine::Vec3 center, float radius) const {
  // A disc around the hero can reach past the ring, so draws repeat until one is valid. The square
  // root spreads them evenly: 0.25 gives half the radius, which holds a quarter of the area.
  for (int draw = 0; draw < MaxDraws; ++draw) {
    // A uniform point of the unit disc.
    const float length = std::sqrt(engine::Random::Value());
    const float angle = 2 * std::numbers::pi_v<float> * engine::Random::Value();
    const engine::Vec3 p = center + engine::Vec3(std::cos(angle), std::sin(angle), 0) * (length * radius);
    if (ValidPos(p)) return p;
  }
  // The fallback keeps the z of the requested centre, not the cage's.
  const engine::Vec3 middle = transform().position();
  return {middle.x, middle.y, center.z};
}

void BirdCage::OnBossDie(engine::Component*, const EventParam&) {
  // The pointer goes first, so nobody is handed a cage that is being destroyed.
  if (GameDynamicData::BirdCage == this) GameDynamicData::BirdCage = nullptr;
  world().Destroy(&entity());
}

}  // namespace swarmbreak
