#pragma once

namespace engine::RunFormat {

// First line of a recording; the number changes whenever the lines do.
constexpr const char* kHeader = "swarmbreak-recording 1";

}  // namespace engine::RunFormat
