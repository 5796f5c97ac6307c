#pragma once

namespace swarmbreak {

// What enchant levels cost, or what taking them back returns.
struct ResourceEnchant {
  int gold = 0;
  int countDesign = 0;

  bool operator==(const ResourceEnchant&) const = default;
};

}  // namespace swarmbreak
