#pragma once

namespace engine {
class World;
}

namespace swarmbreak {

// A scene made only of templates: the hero's rig running, monsters of the
// art kit walking with their frames, pick-ups bobbing, sparks and damage
// numbers, on a grass floor.
constexpr const char* kShowcaseScene = "Showcase";

void RegisterShowcase(engine::World& world);

}  // namespace swarmbreak
