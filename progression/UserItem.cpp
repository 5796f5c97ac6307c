/*
 * Gives each newly built item its own GUID text, and renews it on the original whenever a copy is
 * taken.
 */
#include "progression/UserItem.h"

#include "progression/Guid.h"

namespace swarmbreak {

UserItem::UserItem(std::string itemId, Rarity rarity, int count)
    : id(NewGuid()), itemId(std::move(itemId)), rarity(rarity), count(count) {}

std::shared_ptr<UserItem> UserItem::Clone() {
  id = NewGuid();
  return std::shared_ptr<UserItem>(new UserItem(*this));
}

}  // namespace swarmbreak
