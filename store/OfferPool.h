#pragma once
#include <filesystem>
#include <vector>

#include "store/OfferItem.h"

namespace swarmbreak {

// The authored pool the daily offers are drawn from. An entry that does not
// read is reported and left out; a file that does not read gives no pool.
std::vector<OfferItem> ReadOfferPool(const std::filesystem::path& file);

}  // namespace swarmbreak
