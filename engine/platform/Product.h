#pragma once
#include <string>

namespace engine {

// A real-money product as the store sells it.
struct Product {
  std::string id;              // "gem.package.1"
  std::string localizedPrice;  // the store's price text in the player's currency
};

}  // namespace engine
