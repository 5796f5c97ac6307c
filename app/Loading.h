#pragma once

namespace engine {
class World;
}

namespace swarmbreak {

// The scene the program opens on: the loading bar fills for four seconds
// while the long-lived services start, then the home scene loads.
constexpr const char* kLoadingScene = "Loading";

void RegisterLoading(engine::World& world);

}  // namespace swarmbreak
