#pragma once

namespace engine {
class World;
}

namespace swarmbreak {

// The home scene every run starts from and returns to: the frame with the
// profile's currencies and the main buttons around the campaign screen, the
// chapter picker and the stamina popup.
constexpr const char* kHomeScene = "Home";

void RegisterHome(engine::World& world);

}  // namespace swarmbreak
