/*
 * Turns equipment items into JSON objects and back, and makes copies of them. FromJson checks the
 * required members one after another, gives up at the first unusable one, and only then builds the
 * item. Members it does not recognise are collected in unknownMembers, which ToJson uses as the
 * base of its output, so a read and a write keep them.
 */
#include "progression/UserEquipment.h"

#include <limits>
#include <set>

#include "progression/Guid.h"

namespace swarmbreak {
namespace {
// Members that ToJson writes itself. The stored "id" is listed too, so it is dropped on reading
// rather than kept as an unknown member.
const std::set<std::string, std::less<>> kKnownMembers = {"id", "itemId", "rarity", "count", "enchantLevel"};

bool ReadInt(const nlohmann::json& object, const char* member, int& out, std::string& reason) {
  auto it = object.find(member);
  if (it == object.end() || !it->is_number_integer()) {
    reason = std::string("member \"") + member + "\" is not a whole number";
    return false;
  }
  // The JSON library holds signed and unsigned numbers apart, so each is compared in its own type
  // before narrowing. 3000000000 is refused here instead of wrapping to a negative int.
  const bool inRange = it->is_number_unsigned()
                           ? it->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                           : it->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                 it->get<std::int64_t>() <= std::numeric_limits<int>::max();
  if (!inRange) {
    reason = std::string("member \"") + member + "\" is out of range";
    return false;
  }
  out = it->get<int>();
  return true;
}
}  // namespace

UserEquipment::UserEquipment(std::string itemId, Rarity rarity, int enchantLevel)
    : UserItem(std::move(itemId), rarity, 1), enchantLevel(enchantLevel) {}

std::shared_ptr<UserItem> UserEquipment::Clone() {
  id = NewGuid();
  // The copy constructor is private, so make_shared could not call it. Copying as UserEquipment
  // keeps the enchant level and unknown members.
  return std::shared_ptr<UserEquipment>(new UserEquipment(*this));
}

nlohmann::json UserEquipment::ToJson() const {
  nlohmann::json object = unknownMembers;
  // Known members go over the unknown ones, so the current fields win if a name occurs in both.
  object.update({{"id", id},
                 {"itemId", itemId},
                 {"rarity", static_cast<int>(rarity)},
                 {"count", count},
                 {"enchantLevel", enchantLevel}});
  return object;
}

std::shared_ptr<UserEquipment> UserEquipment::FromJson(const nlohmann::json& object, std::string& reason) {
  if (!object.is_object()) {
    reason = "an item is not an object";
    return nullptr;
  }
  auto itemId = object.find("itemId");
  if (itemId == object.end() || !itemId->is_string()) {
    reason = "member \"itemId\" is not a text";
    return nullptr;
  }
  int rarity = 0;
  int count = 0;
  int enchantLevel = 0;
  if (!ReadInt(object, "rarity", rarity, reason) || !ReadInt(object, "count", count, reason) ||
      !ReadInt(object, "enchantLevel", enchantLevel, reason))
    return nullptr;
  if (ToString(static_cast<Rarity>(rarity)).empty()) {
    reason = "rarity " + std::to_string(rarity) + " is no rarity tier";
    return nullptr;
  }
  // Runs after every check that can refuse the object, so here a filled `reason` goes with a valid
  // item: callers must test the pointer. Count 0 and enchantLevel -2 give "count 0 raised to 1;
  // enchantLevel -2 raised to 1".
  for (auto [member, value] : {std::pair{"count", &count}, std::pair{"enchantLevel", &enchantLevel}})
    if (*value < 1) {
      reason += std::string(reason.empty() ? "" : "; ") + member + " " + std::to_string(*value) + " raised to 1";
      *value = 1;
    }
  auto item = std::make_shared<UserEquipment>(itemId->get<std::string>(), static_cast<Rarity>(rarity), enchantLevel);
  // The constructor sets the count to 1, so the stored one is put in afterwards.
  item->count = count;
  for (auto member = object.begin(); member != object.end(); ++member)
    if (!kKnownMembers.contains(member.key())) item->unknownMembers[member.key()] = member.value();
  return item;
}

}  // namespace swarmbreak
