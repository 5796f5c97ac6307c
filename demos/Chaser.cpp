/*
 * Steers a pooled chaser at the hero. Awake looks up the body once, OnSpawned draws new values for
 * each life, and FixedUpdate either sets the velocity or returns the entity to the pool.
 */
#include "demos/Chaser.h"

#include <iterator>

#include "demos/ArenaHero.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/DebugShapes.h"

namespace swarmbreak {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Color kPalette[] = {
    {0.95f, 0.30f, 0.35f, 1}, {0.98f, 0.62f, 0.20f, 1}, {0.55f, 0.85f, 0.30f, 1},
    {0.30f, 0.75f, 0.95f, 1}, {0.70f, 0.45f, 0.95f, 1}, {0.95f, 0.45f, 0.80f, 1},
};

// Bodies pressed against the hero stop a hair short of touching distance.
constexpr float kTouchSlack = 0.03f;

}  // namespace

void Chaser::Awake() { body_ = entity().GetComponent<engine::Rigidbody2D>(); }

void Chaser::OnSpawned() {
  engine::Entity* hero = world().FindWithTag("Player");
  // Kept as a reference and resolved on each step, so a hero that has been destroyed yields null
  // and not a dangling pointer.
  hero_ = hero ? hero->ref() : engine::EntityRef{};
  speed_ = engine::Random::Range(1.2f, 2.6f);
  const float radius = engine::Random::Range(0.16f, 0.28f);
  // With a radius of 0.2 the reach is 0.4 + 0.2 + 0.03 = 0.63, just over the 0.6 at which the
  // circles touch. The radius drawn here must also go to the collider and the shape, or they would
  // disagree with the reach.
  reach_ = ArenaHero::kRadius + radius + kTouchSlack;
  if (auto* collider = entity().GetComponent<engine::CircleCollider2D>()) collider->SetRadius(radius);
  if (auto* shape = entity().GetComponent<engine::DebugShapeRenderer>()) {
    shape->size = {radius * 2, radius * 2};
    shape->color = kPalette[engine::Random::Range(0, static_cast<int>(std::size(kPalette)))];
  }
}

void Chaser::FixedUpdate() {
  engine::Entity* hero = world().Resolve(hero_);
  if (!hero || !body_) return;
  const Vec2 toHero = hero->transform().position().xy() - transform().position().xy();
  const float distance = toHero.Magnitude();
  // Testing this first also protects the division below: past it, distance is at least reach_,
  // which OnSpawned sets well above zero.
  if (distance < reach_) {
    world().System<engine::PoolManager>().Despawn(entity());
    return;
  }
  body_->velocity = toHero / distance * speed_;
}

}  // namespace swarmbreak
