#include "engine/physics/UniformGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/JobSystem.h"
#include "engine/physics/FourLanes.h"
#include "engine/physics/RoomyVector.h"

namespace engine {

UniformGrid::CellRange UniformGrid::CellsUnder(const Aabb& box) const {
  const Aabb reach = box.Expanded(cellSize_ * 0.5f);
  return {Cell(reach.min.x), Cell(reach.min.y), Cell(reach.max.x), Cell(reach.max.y)};
}

bool UniformGrid::Meet(const BroadphaseItem& a, const BroadphaseItem& b) {
  return (a.meets & b.layerBit) && (b.meets & a.layerBit) && a.owner != b.owner;
}

void UniformGrid::NearLists::Resize(size_t count) {
  const size_t withFour = count + 3;
  for (std::vector<float>* list : {&x, &y, &reach}) ResizeWithRoom(*list, withFour);
  for (std::vector<uint32_t>* list : {&id, &ownerLow, &ownerHigh}) ResizeWithRoom(*list, withFour);
}

bool UniformGrid::Overlap(uint32_t s, const BroadphaseItem& large) const {
  const float dx = near_.x[s] - large.center.x, dy = near_.y[s] - large.center.y;
  const float reach = near_.reach[s] + large.reach;
  return placed_[s].box.Overlaps(large.box) && dx * dx + dy * dy <= reach * reach;
}

uint32_t UniformGrid::GroupOf(const BroadphaseItem& item) {
  for (uint32_t g = 0; g < groups_.size(); ++g)
    if (groups_[g].layerBit == item.layerBit && groups_[g].meets == item.meets) return g;
  Group& g = groups_.emplace_back();
  g.layerBit = item.layerBit;
  g.meets = item.meets;
  return static_cast<uint32_t>(groups_.size() - 1);
}

void UniformGrid::Build(const std::vector<BroadphaseItem>& items) {
  large_.clear();
  smallInput_.clear();
  groups_.clear();
  groupOf_.clear();
  cellOf_.clear();
  uint32_t largestId = 0;
  // The group last seen on each layer (the last entry for no layer): a
  // layer's colliders nearly always meet the same layers.
  uint32_t groupOnLayer[33];
  std::fill(std::begin(groupOnLayer), std::end(groupOnLayer), UINT32_MAX);
  for (uint32_t i = 0; i < items.size(); ++i) {
    const BroadphaseItem& item = items[i];
    largestId = std::max(largestId, item.id);
    if (Small(item.box)) {
      smallInput_.push_back(i);
      uint32_t& known = groupOnLayer[std::countr_zero(item.layerBit)];
      if (known == UINT32_MAX || groups_[known].layerBit != item.layerBit || groups_[known].meets != item.meets)
        known = GroupOf(item);
      groupOf_.push_back(known);
      ++groups_[known].count;
      // The cell is worked out now, while the item is at hand: the crowd's
      // items fill more than the processor's cache, and reading them all
      // again only for it would wait on memory.
      cellOf_.emplace_back(Cell((item.box.min.x + item.box.max.x) * 0.5f), Cell((item.box.min.y + item.box.max.y) * 0.5f));
    } else {
      large_.push_back(items[i]);
    }
  }
  idBits_ = std::max(1, int(std::bit_width(largestId)));
  uint32_t buckets = 0;
  for (Group& g : groups_) {
    // Twice as many buckets as items keeps unrelated cells mostly apart.
    const uint32_t own = std::max<uint32_t>(64, std::bit_ceil(2 * g.count));
    g.firstBucket = buckets;
    g.mask = own - 1;
    buckets += own;
  }
  const uint32_t count = static_cast<uint32_t>(smallInput_.size());
  AssignWithRoom(bucketStart_, buckets + 1, 0);
  ResizeWithRoom(placed_, count);
  smallCount_ = count;
  near_.Resize(count);
  ResizeWithRoom(bucketOf_, count);
  for (uint32_t k = 0; k < count; ++k) {
    bucketOf_[k] = Bucket(groups_[groupOf_[k]], cellOf_[k].first, cellOf_[k].second);
    ++bucketStart_[bucketOf_[k] + 1];
  }
  for (uint32_t b = 0; b < buckets; ++b) bucketStart_[b + 1] += bucketStart_[b];
  // Stable, so each bucket lists its items in input order; bucketStart_ is
  // advanced as the cursor and shifted back afterwards.
  for (uint32_t k = 0; k < count; ++k) {
    const BroadphaseItem& item = items[smallInput_[k]];
    const uint32_t s = bucketStart_[bucketOf_[k]]++;
    const Aabb& b = item.box;
    const Vec2 middle = (b.min + b.max) * 0.5f;
    placed_[s] = {b, cellOf_[k].first, cellOf_[k].second, groupOf_[k]};
    if (std::isfinite(item.reach)) {
      near_.x[s] = item.center.x;
      near_.y[s] = item.center.y;
      near_.reach[s] = item.reach;
    } else {
      near_.x[s] = middle.x;
      near_.y[s] = middle.y;
      near_.reach[s] = (b.max - b.min).Magnitude() * 0.5f;
    }
    near_.id[s] = item.id;
    near_.ownerLow[s] = static_cast<uint32_t>(item.owner);
    near_.ownerHigh[s] = static_cast<uint32_t>(item.owner >> 32);
  }
  for (uint32_t b = buckets; b > 0; --b) bucketStart_[b] = bucketStart_[b - 1];
  bucketStart_[0] = 0;
}

// Branch-free over the range, four items at a time: every item is written
// out and only the ones that meet are kept, so the loop does not stumble on
// its many misses. Lanes past the range's end are kept by none.
template <class Key>
void UniformGrid::PairWithRange(uint32_t s, uint32_t from, uint32_t to, std::vector<Key>& out, size_t& count) const {
  if (from >= to) return;
  // Room for every item of the range and a four's overrun; growing doubles
  // the room so a steady crowd stops allocating.
  const size_t needed = count + (to - from) + 3;
  if (out.size() < needed) out.resize(std::max(needed, needed <= out.capacity() ? out.capacity() : 2 * out.capacity()));
  const Float4 selfX = Splat4(near_.x[s]), selfY = Splat4(near_.y[s]), selfReach = Splat4(near_.reach[s]);
  const Uint4 selfId = Splat4(near_.id[s]), selfLow = Splat4(near_.ownerLow[s]), selfHigh = Splat4(near_.ownerHigh[s]);
  const Uint4 lane{0, 1, 2, 3};
  const int shift = idBits_;
  Key* o = out.data() + count;
  size_t n = 0;
  for (uint32_t t = from; t < to; t += 4) {
    const Float4 dx = Load4(&near_.x[t]) - selfX, dy = Load4(&near_.y[t]) - selfY;
    const Float4 r = Load4(&near_.reach[t]) + selfReach;
    const Uint4 otherId = Load4(&near_.id[t]);
    // The two groups meet, so only the owners and the distance are left.
    const Mask4 sameOwner = (Load4(&near_.ownerLow[t]) == selfLow) & (Load4(&near_.ownerHigh[t]) == selfHigh);
    const Mask4 hit = (dx * dx + dy * dy <= r * r) & ~sameOwner & (lane < Splat4(to - t));
    // Slots are far below 2^31, so the lower of the two ids is found signed.
    const Mask4 otherLower = reinterpret_cast<Mask4>(otherId) < reinterpret_cast<Mask4>(selfId);
    const Uint4 first = Select4(otherLower, otherId, selfId), second = Select4(otherLower, selfId, otherId);
    if constexpr (sizeof(Key) == sizeof(uint32_t)) {
      const Uint4 keys = first << shift | second;
      for (int l = 0; l < 4; ++l) {
        o[n] = keys[l];
        n += hit[l] & 1;
      }
    } else {
      for (int l = 0; l < 4; ++l) {
        o[n] = Key{first[l]} << shift | Key{second[l]};
        n += hit[l] & 1;
      }
    }
  }
  count += n;
}

template <class Key>
void UniformGrid::PairWithCells(uint32_t s, const Group& g, int32_t row, int32_t column, int32_t width, uint32_t from,
                                std::vector<Key>& out, size_t& count) const {
  const uint32_t first = Bucket(g, column, row), last = Bucket(g, column + width - 1, row);
  if (from == UINT32_MAX) from = bucketStart_[first];
  if (first <= last) {
    PairWithRange(s, from, bucketStart_[last + 1], out, count);
  } else {
    PairWithRange(s, from, bucketStart_[g.firstBucket + g.mask + 1], out, count);
    PairWithRange(s, bucketStart_[g.firstBucket], bucketStart_[last + 1], out, count);
  }
}

void UniformGrid::PlanStretches(uint32_t length) const {
  stretches_.clear();
  auto plan = [&](uint32_t seeker, uint32_t sought) {
    const Group& g = groups_[seeker];
    const uint32_t first = bucketStart_[g.firstBucket], end = bucketStart_[g.firstBucket + g.mask + 1];
    for (uint32_t from = first, to; from < end; from = to) {
      to = end - from > length ? from + length : end;
      stretches_.push_back({seeker, sought, from, to});
    }
  };
  for (uint32_t i = 0; i < groups_.size(); ++i) {
    const Group& g = groups_[i];
    if (g.Meets(g)) plan(i, i);
    for (uint32_t j = i + 1; j < groups_.size(); ++j) {
      if (!g.Meets(groups_[j])) continue;
      const bool fromI = g.count <= groups_[j].count;
      plan(fromI ? i : j, fromI ? j : i);
    }
  }
}

template <class Key>
void UniformGrid::SearchStretchOf(const SearchStretch& stretch, std::vector<Key>& out, size_t& count) const {
  const Group& sought = groups_[stretch.sought];
  if (stretch.seeker == stretch.sought) {
    for (uint32_t s = stretch.from; s < stretch.to; ++s) {
      const int32_t cx = placed_[s].cellX, cy = placed_[s].cellY;
      // Its own cell from the items after it on, then the cell to the right.
      PairWithCells(s, sought, cy, cx, 2, s + 1, out, count);
      PairWithCells(s, sought, cy + 1, cx - 1, 3, UINT32_MAX, out, count);
    }
    return;
  }
  for (uint32_t s = stretch.from; s < stretch.to; ++s) {
    const int32_t cx = placed_[s].cellX, cy = placed_[s].cellY;
    for (int32_t row = cy - 1; row <= cy + 1; ++row) PairWithCells(s, sought, row, cx - 1, 3, UINT32_MAX, out, count);
  }
}

template <class Key>
int UniformGrid::FindPairs(std::vector<Key>& out, JobSystem* jobs) const {
  // Long enough that a stretch's pairs outweigh handing it to a thread.
  constexpr uint32_t kStretchLength = 1024;
  const bool together = jobs && jobs->workerCount() > 0 && smallCount_ > kStretchLength;
  PlanStretches(together ? kStretchLength : UINT32_MAX);
  size_t count = 0;
  if (!together) {
    for (const SearchStretch& stretch : stretches_) SearchStretchOf(stretch, out, count);
  } else {
    std::vector<std::vector<Key>>& lists = PairsPerStretch<Key>();
    const size_t stretches = stretches_.size();
    if (lists.size() < stretches) lists.resize(stretches);
    ResizeWithRoom(pairsInStretch_, stretches);
    jobs->ParallelFor(stretches, 1, [&](size_t k, size_t, size_t) {
      // Counted on the thread's own stack: neighbouring counts share a
      // cache line, which threads counting side by side would fight over.
      size_t found = 0;
      SearchStretchOf(stretches_[k], lists[k], found);
      pairsInStretch_[k] = found;
    });
    for (size_t k = 0; k < stretches; ++k) count += pairsInStretch_[k];
    ResizeWithRoom(out, count);
    Key* at = out.data();
    for (size_t k = 0; k < stretches; ++k) {
      std::copy_n(lists[k].data(), pairsInStretch_[k], at);
      at += pairsInStretch_[k];
    }
  }
  ResizeWithRoom(out, count);
  auto add = [&](Key a, Key b) { out.push_back(a < b ? a << idBits_ | b : b << idBits_ | a); };
  for (size_t l = 0; l < large_.size(); ++l) {
    const BroadphaseItem& large = large_[l];
    ForEachSmallIn(CellsUnder(large.box), [&](uint32_t s) {
      const Group& g = groups_[placed_[s].group];
      if ((g.meets & large.layerBit) && (large.meets & g.layerBit) && near_.Owner(s) != large.owner && Overlap(s, large))
        add(near_.id[s], large.id);
    });
    for (size_t m = l + 1; m < large_.size(); ++m) {
      const BroadphaseItem& other = large_[m];
      const float dx = other.center.x - large.center.x, dy = other.center.y - large.center.y;
      const float reach = other.reach + large.reach;
      if (Meet(large, other) && large.box.Overlaps(other.box) && dx * dx + dy * dy <= reach * reach)
        add(large.id, other.id);
    }
  }
  return idBits_;
}

template int UniformGrid::FindPairs(std::vector<uint32_t>& out, JobSystem* jobs) const;
template int UniformGrid::FindPairs(std::vector<uint64_t>& out, JobSystem* jobs) const;

}  // namespace engine
