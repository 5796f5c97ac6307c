#include "demos/TestArena.h"

#include "demos/ArenaHero.h"
#include "demos/ArenaSpawner.h"
#include "demos/FloorTiles.h"
#include "demos/JoystickOverlay.h"
#include "engine/core/World.h"
#include "engine/input/VirtualJoysticks.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/DebugShapes.h"

namespace swarmbreak {
namespace {

void BuildTestArena(engine::World& world) {
  world.CreateEntity("Floor")->AddComponent<FloorTiles>();

  engine::Entity* hero = world.CreateEntity("Hero");
  hero->SetTag("Player");
  hero->AddComponent<engine::DebugShapeRenderer>(engine::Color{1.0f, 0.92f, 0.55f, 1}, ArenaHero::kRadius, 2);
  // Moved by its own hand; as a kinematic body it pushes the crowd aside.
  hero->AddComponent<engine::Rigidbody2D>()->bodyType = engine::BodyType::Kinematic;
  hero->AddComponent<engine::CircleCollider2D>()->SetRadius(ArenaHero::kRadius);
  hero->AddComponent<ArenaHero>();
  world.System<engine::DebugShapes>().Follow(*hero);

  world.CreateEntity("Spawner")->AddComponent<ArenaSpawner>(kTestArenaChasers);
}

}  // namespace

void RegisterTestArena(engine::World& world) {
  // Systems first: none may be created while the frame walks over them.
  world.System<engine::VirtualJoysticks>().Add("Movement", {.radius = 60});
  world.System<engine::DebugShapes>();
  world.System<engine::PhysicsWorld>();
  world.System<JoystickOverlay>();
  world.scenes().Register(kTestArenaScene, BuildTestArena);
}

}  // namespace swarmbreak
