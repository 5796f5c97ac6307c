#pragma once

namespace engine::RunFormat {

// First line of a recording; the number changes whenever the lines do.
// The header goes on with the seed, the speed and the run's assists:
//   seed N / speed HEX / assists NAME NAME ...
constexpr const char* kHeader = "swarmbreak-recording 2";

}  // namespace engine::RunFormat
