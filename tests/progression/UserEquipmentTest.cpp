/*
 * Checks the identity of a piece of equipment, whose id is renewed both by cloning and by reading
 * from JSON, and the refusal of malformed stored items.
 */
#include <gtest/gtest.h>

#include "progression/UserEquipment.h"

namespace swarmbreak {
namespace {

TEST(UserEquipmentTest, ACloneAndItsSourceShareOneFreshIdButAreTwoItems) {
  UserEquipment source("sword-id", Rarity::Rare, 4);
  const std::string before = source.id;
  EXPECT_EQ(before.size(), 36u);

  auto clone = std::dynamic_pointer_cast<UserEquipment>(source.Clone());
  ASSERT_NE(clone, nullptr);
  // Cloning renews the source's id as well, so anything that remembered the old id no longer finds
  // the source by it.
  EXPECT_NE(source.id, before);
  EXPECT_EQ(clone->id, source.id);
  EXPECT_NE(clone.get(), &source);
  EXPECT_EQ(clone->itemId, "sword-id");
  EXPECT_EQ(clone->rarity, Rarity::Rare);
  EXPECT_EQ(clone->enchantLevel, 4);
  EXPECT_EQ(clone->count, 1);
}

TEST(UserEquipmentTest, AStoredItemIsReadWithAFreshIdAndAMalformedOneIsRefusedWithAReason) {
  std::string reason;
  const auto read = UserEquipment::FromJson(
      nlohmann::json::parse(R"({"id": "stored", "itemId": "a", "rarity": 6, "count": 1, "enchantLevel": 9})"), reason);
  ASSERT_NE(read, nullptr);
  // The stored id is ignored, so ids cannot be used to recognise an item across a save and a load.
  EXPECT_NE(read->id, "stored");
  EXPECT_EQ(read->rarity, Rarity::Legendary);
  EXPECT_EQ(read->enchantLevel, 9);

  // In order: not an object, no itemId, a rarity out of range, a fractional rarity, and a level
  // too large for a 32-bit int.
  for (const char* bad : {R"([1])", R"({"rarity": 1, "count": 1, "enchantLevel": 1})",
                          R"({"itemId": "a", "rarity": 11, "count": 1, "enchantLevel": 1})",
                          R"({"itemId": "a", "rarity": 1.5, "count": 1, "enchantLevel": 1})",
                          R"({"itemId": "a", "rarity": 1, "count": 1, "enchantLevel": 99999999999})"}) {
    // Emptied each time so that every refusal has to supply its own reason.
    reason.clear();
    EXPECT_EQ(UserEquipment::FromJson(nlohmann::json::parse(bad), reason), nullptr) << bad;
    EXPECT_FALSE(reason.empty()) << bad;
  }
}

}  // namespace
}  // namespace swarmbreak
