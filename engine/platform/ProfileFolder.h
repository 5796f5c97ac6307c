#pragma once
#include <filesystem>

namespace engine {

// The player's data folder for the profile database, as the platform gives it
// (SDL's preference path for Swarmbreak). The program's --profile DIR wins
// over it. Falls back to "profile" in the working folder, with an error.
std::filesystem::path DefaultProfileFolder();

}  // namespace engine
