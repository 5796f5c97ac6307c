#pragma once

namespace swarmbreak {

// Makes the pick-up parts known to templates: "CollectorBase",
// "UnablePhysicMoving", "RotateItem".
void RegisterCollectorComponents();

}  // namespace swarmbreak
