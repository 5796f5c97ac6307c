#pragma once

namespace engine {
class World;
}

namespace swarmbreak {

// The scene the program plays until the real battle arrives: a floor, a
// hero on the Movement stick and a crowd of chasers from the "Opponent" pool.
constexpr const char* kTestArenaScene = "TestArena";
constexpr int kTestArenaChasers = 300;

void RegisterTestArena(engine::World& world);

}  // namespace swarmbreak
