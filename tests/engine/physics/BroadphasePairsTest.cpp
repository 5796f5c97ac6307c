#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/UniformGrid.h"

namespace engine {
namespace {

// Five kinds of collider, as a battle has them: a crowd that meets itself
// and the walls, walls that meet only the crowd, triggers that meet only
// shots and shots that meet only triggers, and pick-ups that no small
// collider meets.
struct BroadphaseKind {
  uint32_t layerBit, meets;
};
constexpr BroadphaseKind kBroadphaseKinds[] = {
    {1u << 0, (1u << 0) | (1u << 1)}, {1u << 1, 1u << 0}, {1u << 2, 1u << 3}, {1u << 3, 1u << 2}, {1u << 4, 1u << 5}};

BroadphaseItem BroadphaseCircle(uint32_t id, Vec2 at, float radius, BroadphaseKind kind, uint64_t owner) {
  BroadphaseItem item;
  item.box = {{at.x - radius, at.y - radius}, {at.x + radius, at.y + radius}};
  item.center = at;
  item.reach = radius;
  item.id = id;
  item.layerBit = kind.layerBit;
  item.meets = kind.meets;
  item.owner = owner;
  return item;
}

using BroadphasePair = std::pair<uint32_t, uint32_t>;

// Every pair the grid hands over for `items`, as many times as it does.
std::multiset<BroadphasePair> BroadphaseFoundPairs(const std::vector<BroadphaseItem>& items) {
  UniformGrid grid;
  grid.Build(items);
  std::vector<uint64_t> keys;
  const int shift = grid.FindPairs(keys);
  std::multiset<BroadphasePair> found;
  for (uint64_t key : keys) found.insert({uint32_t(key >> shift), uint32_t(key & ((uint64_t{1} << shift) - 1))});
  return found;
}

bool BroadphaseMeets(const BroadphaseItem& a, const BroadphaseItem& b) {
  const Vec2 d = b.center - a.center;
  const float reach = a.reach + b.reach;
  return (a.meets & b.layerBit) && (b.meets & a.layerBit) && a.owner != b.owner && a.box.Overlaps(b.box) &&
         d.SqrMagnitude() <= reach * reach;
}

// Colliders of every kind strewn over the floor on both sides of zero,
// packed enough that the buckets wrap and cells share them, some pairs on
// one body, and two wide ones: the grid must hand over exactly the pairs
// that checking every pair finds, each once.
TEST(BroadphasePairs, EveryKindFindsExactlyThePairsThatMeet) {
  Random::Seed(7);
  std::vector<BroadphaseItem> items;
  for (uint32_t id = 0; id < 3000; ++id) {
    const Vec2 at{(Random::Value() - 0.5f) * 30, (Random::Value() - 0.5f) * 30};
    const float radius = 0.05f + Random::Value() * 0.3f;
    // Every third collider shares its body with the one before it.
    const uint64_t owner = id % 3 == 2 ? id : id + 1;
    items.push_back(BroadphaseCircle(id, at, radius, kBroadphaseKinds[id % 5], owner));
  }
  items.push_back(BroadphaseCircle(3000, {1, 2}, 2.5f, {1u << 5, 1u << 4}, 5000));
  items.push_back(BroadphaseCircle(3001, {-4, 0}, 3.0f, kBroadphaseKinds[0], 5001));

  std::set<BroadphasePair> expected;
  for (size_t i = 0; i < items.size(); ++i)
    for (size_t j = i + 1; j < items.size(); ++j)
      if (BroadphaseMeets(items[i], items[j])) expected.insert({items[i].id, items[j].id});
  ASSERT_GT(expected.size(), 500u);

  const std::multiset<BroadphasePair> found = BroadphaseFoundPairs(items);
  EXPECT_EQ(std::set<BroadphasePair>(found.begin(), found.end()), expected);
  EXPECT_EQ(found.size(), expected.size()) << "a pair was handed over twice";
}

// Owners are told apart by all of their bits: two bodies whose addresses
// differ only above the lowest 32 bits are two bodies, and their circles meet.
TEST(BroadphasePairs, OwnersDifferingOnlyInTheirHighBitsStillMeet) {
  constexpr uint64_t kOwner = 0x1234;
  std::vector<BroadphaseItem> items;
  items.push_back(BroadphaseCircle(0, {0, 0}, 0.3f, kBroadphaseKinds[0], kOwner));
  items.push_back(BroadphaseCircle(1, {0.2f, 0}, 0.3f, kBroadphaseKinds[0], kOwner | (uint64_t{1} << 32)));
  items.push_back(BroadphaseCircle(2, {0, 0.2f}, 0.3f, kBroadphaseKinds[0], kOwner));
  EXPECT_EQ(BroadphaseFoundPairs(items), (std::multiset<BroadphasePair>{{0, 1}, {1, 2}}));
}

}  // namespace
}  // namespace engine
