#pragma once

namespace swarmbreak {

// Makes the home screens' components known to templates by name.
void RegisterHomeComponents();

}  // namespace swarmbreak
