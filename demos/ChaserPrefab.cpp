/*
 * Assembles a chaser with a shape, a body, a collider and its behaviour. Radius and colour are
 * placeholders that Chaser sets on spawning.
 */
#include "demos/ChaserPrefab.h"

#include "demos/Chaser.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/DebugShapes.h"

namespace swarmbreak {

engine::Entity* ChaserPrefab::Instantiate(engine::World& world, engine::Entity* parent) const {
  engine::Entity* e = world.CreateEntity(name_, parent);
  e->SetTag("Enemy");
  e->AddComponent<engine::DebugShapeRenderer>(engine::Color::White(), 0.2f, 1);
  e->AddComponent<engine::Rigidbody2D>();
  e->AddComponent<engine::CircleCollider2D>();
  // Added last, so the body is already on the entity when Chaser's Awake looks for it.
  e->AddComponent<Chaser>();
  return e;
}

}  // namespace swarmbreak
