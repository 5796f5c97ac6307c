/*
 * Keeps the hero's aim from the stick and picks opponents for weapons. Each opponent query first
 * rebuilds the list from the pool, then takes the front entry or draws at random, with some of
 * them testing the view. Directions come back flat and of unit length, and a zero vector means
 * there is no target, so callers must be ready for null or zero.
 */
#include "battle/FindOpponentSystem.h"

#include "battle/ViewArea.h"
#include "common/StringConst.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Joystick.h"
#include "engine/pool/PoolManager.h"

namespace swarmbreak {

namespace {
// The stick counts as released below this squared length.
constexpr float kStickDeadZone = 1e-10f;

// Drops z, so depth differences between entities do not shorten the direction in the plane.
engine::Vec3 Normalized(engine::Vec3 v) { return engine::Vec3(v.xy().Normalized(), 0); }
}  // namespace

void FindOpponentSystem::Fields(engine::FieldList<FindOpponentSystem>& f) {
  f.Field("tfMainDirect", &FindOpponentSystem::tfMainDirect);
}

void FindOpponentSystem::Awake() {
  if (!tfMainDirect) tfMainDirect = &world().CreateEntity("MainDirect", &entity())->transform();
  // The local offset has length one, so the marker stays one unit from the hero in its local
  // space.
  mainDirect = {-1, 0, 0};
  tfMainDirect->SetLocalPosition(mainDirect);
}

void FindOpponentSystem::Update() {
  const engine::Joystick* stick = engine::Joystick::Get("Movement");
  if (!stick) return;
  const engine::Vec2 axes = stick->axes();
  // Returning here keeps the last aim while the stick is at rest, so weapons still have a
  // direction.
  if (axes.SqrMagnitude() < kStickDeadZone) return;
  mainDirect = Normalized(engine::Vec3(axes, 0));
  tfMainDirect->SetLocalPosition(mainDirect);
}

void FindOpponentSystem::RebuildOpponents() {
  // The stored pointers are only as fresh as the last rebuild, so use them within the query that
  // made them.
  opponents.clear();
  for (engine::Entity* e : world().System<engine::PoolManager>().Spawned(StringConst::POOL_OPPONENT_NAME))
    opponents.push_back(&e->transform());
}

bool FindOpponentSystem::InView(const engine::Transform& opponent, float extra) const {
  return ViewArea::IsInsideCam(transform().position(), opponent.position(), extra);
}

engine::Transform* FindOpponentSystem::DrawOpponent() {
  // The list must not be empty: callers check that first, since there would be no valid index to
  // draw.
  return opponents[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(opponents.size())))];
}

engine::Vec3 FindOpponentSystem::DirectTo(const engine::Transform* target) const {
  if (!target || target->position() == engine::Vec3()) return {};
  return Normalized(target->position() - transform().position());
}

engine::Transform* FindOpponentSystem::GetTransformFirstOpponent() {
  RebuildOpponents();
  return opponents.empty() ? nullptr : opponents.front();
}

engine::Vec3 FindOpponentSystem::GetPosFirstOpponent() {
  engine::Transform* first = GetTransformFirstOpponent();
  // Zero stands for no opponent, which a caller cannot tell from one standing on the world origin.
  return first ? first->position() : engine::Vec3();
}

engine::Vec3 FindOpponentSystem::GetDirectFirstOpponent() {
  engine::Transform* first = GetTransformFirstOpponent();
  if (!first || !InView(*first, ViewMargin)) return {};
  return DirectTo(first);
}

engine::Transform* FindOpponentSystem::GetOpponentNearest() {
  RebuildOpponents();
  if (opponents.empty()) return nullptr;
  if (InView(*opponents.front(), ViewMargin)) return opponents.front();
  engine::Transform* candidate = nullptr;
  // All the draws are made and the last one in view wins. These use the plain view without the
  // margin, and if none hits, the result is null even though an opponent may be visible.
  for (int i = 0; i < NearestDraws; ++i) {
    engine::Transform* drawn = DrawOpponent();
    if (InView(*drawn, 0)) candidate = drawn;
  }
  return candidate;
}

engine::Vec3 FindOpponentSystem::GetDirectNearestOpponent() { return DirectTo(GetOpponentNearest()); }

engine::Transform* FindOpponentSystem::GetRandomOpponentInSideCamera() {
  RebuildOpponents();
  if (opponents.empty()) return nullptr;
  // Stops at the first draw in view. If one opponent in ten is visible, ten even draws miss it
  // about 35% of the time (0.9 to the tenth power), so null does not prove an empty view.
  for (int i = 0; i < RandomDraws; ++i) {
    engine::Transform* drawn = DrawOpponent();
    if (InView(*drawn, ViewMargin)) return drawn;
  }
  return nullptr;
}

engine::Vec3 FindOpponentSystem::GetRandomPosOpponent() {
  RebuildOpponents();
  return opponents.empty() ? engine::Vec3() : DrawOpponent()->position();
}

engine::Vec3 FindOpponentSystem::GetRandomDirectionToOpponent(engine::Vec3 root) {
  RebuildOpponents();
  if (opponents.empty()) return {};
  // Measured from the given root rather than from the hero, and without any view test.
  return Normalized(DrawOpponent()->position() - root);
}

engine::Vec3 FindOpponentSystem::GetRandomPositionInScreen() {
  return ViewArea::RandomInsideCam(transform().position());
}

}  // namespace swarmbreak
