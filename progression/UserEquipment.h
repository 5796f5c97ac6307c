#pragma once
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "progression/UserItem.h"

namespace swarmbreak {

// An equipment item the player owns, worn or in the bag.
class UserEquipment : public UserItem {
 public:
  UserEquipment(std::string itemId, Rarity rarity, int enchantLevel);

  std::shared_ptr<UserItem> Clone() override;

  // The item as one object of a stored item list: id, itemId, rarity (as its
  // number), count and enchantLevel, and the members it was read with that
  // this build does not know.
  nlohmann::json ToJson() const;
  // Reads one stored object; the item gets a fresh id, the stored one is not
  // carried over. Nothing, with `reason` set, when the object is not an item.
  // A count or enchant level below 1 is raised to 1, with `reason` saying so.
  static std::shared_ptr<UserEquipment> FromJson(const nlohmann::json& object, std::string& reason);

  int enchantLevel;  // from 1
  // Members of the stored object that a newer build wrote, written back untouched.
  nlohmann::json unknownMembers = nlohmann::json::object();

 private:
  UserEquipment(const UserEquipment&) = default;
};

}  // namespace swarmbreak
