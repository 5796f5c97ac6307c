/*
 * Copies an offer through the virtual Copy, so a derived offer keeps its own type.
 */
#include "progression/ShopItem.h"

#include "progression/Guid.h"

namespace swarmbreak {

std::unique_ptr<ShopItem> ShopItem::Clone() {
  id = NewGuid();
  return Copy();
}

}  // namespace swarmbreak
