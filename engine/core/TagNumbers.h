#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

// A small number for each tag an entity may carry, the same for the whole
// run, given the first time the tag is named: code that looks a tag up on
// every contact of a crowd compares numbers instead of strings.
class TagNumbers {
 public:
  static constexpr std::string_view kUntagged = "Untagged";
  static constexpr uint32_t kUntaggedNumber = 0;

  static uint32_t Of(std::string_view tag);
};

}  // namespace engine
