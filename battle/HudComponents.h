#pragma once

namespace swarmbreak {

// Makes the battle screen's components known to templates.
void RegisterHudComponents();

}  // namespace swarmbreak
