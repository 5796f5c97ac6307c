#pragma once
#include <memory>
#include <string>

#include "common/ItemEnums.h"

namespace swarmbreak {

// A stack of one bag item the player owns. Owned items are told apart by
// object identity, never by id: two items may carry the same id (see Clone).
class UserItem {
 public:
  UserItem(std::string itemId, Rarity rarity, int count);
  virtual ~UserItem() = default;

  // Gives this item a fresh id and returns a copy of it, which carries that
  // same fresh id.
  virtual std::shared_ptr<UserItem> Clone();

  std::string id;      // a fresh GUID text given at construction
  std::string itemId;  // the id of the item's record in the catalogue
  Rarity rarity;
  int count;

 protected:
  UserItem(const UserItem&) = default;
};

}  // namespace swarmbreak
