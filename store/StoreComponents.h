#pragma once

namespace swarmbreak {

// Makes the store's components known to templates by name.
void RegisterStoreComponents();

}  // namespace swarmbreak
