#pragma once
#include <string>

namespace swarmbreak {

// The separators of the current number format. English defaults; the language
// setting may replace them (Vietnamese groups with "." and writes decimals with ",").
struct NumberFormat {
  std::string groupSeparator = ",";
  std::string decimalSeparator = ".";

  static NumberFormat& Current();
};

}  // namespace swarmbreak
