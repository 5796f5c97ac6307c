/*
 * Loads the daily offers' pool from JSON in two steps: the document as a whole must hold a list
 * named "offers", then its entries are checked one by one before their fields are copied. An offer
 * leaves here with only its id, kind, currency and price; its name and image stay empty.
 */
#include "store/OfferPool.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "common/EnumText.h"
#include "engine/core/Log.h"

namespace swarmbreak {

std::vector<OfferItem> ReadOfferPool(const std::filesystem::path& file) {
  std::ifstream in(file);
  // With exceptions turned off, broken JSON comes back as a discarded value, and so does a file
  // that could not be opened, since its stream reads as empty.
  const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
  std::vector<OfferItem> pool;
  if (document.is_discarded() || !document.is_object() || !document.contains("offers") ||
      !document["offers"].is_array()) {
    engine::Log::Error(file.string() + ": (top): no list of offers");
    return pool;
  }
  // Counts entries of the file, not offers kept, so it moves on in both branches: after a bad
  // offers[0] and a good offers[1], the next bad one is reported as offers[2].
  int index = 0;
  for (const nlohmann::json& entry : document["offers"]) {
    OfferItem offer;
    const std::string type = entry.value("itemType", "");
    const bool known = type == "Equipment" || type == "Chest";
    // The price must be written as a whole number: 250 passes, while 250.0 counts as floating
    // point and does not.
    if (!entry.is_object() || !entry.contains("itemId") || !entry["itemId"].is_string() || !known ||
        !entry.contains("priceValue") || !entry["priceValue"].is_number_integer() ||
        !TryParse(entry.value("priceCurrency", ""), offer.priceCurrency)) {
      engine::Log::Error(file.string() + ": offers[" + std::to_string(index++) +
                         "]: needs itemId, itemType, priceCurrency and priceValue");
      continue;
    }
    offer.itemId = entry["itemId"].get<std::string>();
    offer.itemType = type == "Chest" ? OfferItem::ItemType::Chest : OfferItem::ItemType::Equipment;
    offer.priceValue = entry["priceValue"].get<int64_t>();
    pool.push_back(std::move(offer));
    ++index;
  }
  return pool;
}

}  // namespace swarmbreak
