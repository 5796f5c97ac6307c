#pragma once

namespace swarmbreak {

// Makes the hero, the camera and the arena known to templates:
// "MainCharacter", "CameraFollower", "GeneralMap", "EnvironmentSystem".
void RegisterHeroComponents();

}  // namespace swarmbreak
