#pragma once
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/physics/WorldShape.h"

namespace engine {

class JobSystem;

// One collider as the broadphase sees it. `reach` is the radius of a circle
// around `center` that holds the shape (infinite when only the box says where
// it is). Two items meet when their layers meet both ways and their owners
// (the body, or the entity of a collider without one) differ.
struct BroadphaseItem {
  Aabb box;
  Vec2 center;
  float reach = std::numeric_limits<float>::infinity();
  uint32_t id = 0;
  uint32_t layerBit = 0;
  uint32_t meets = 0;
  uint64_t owner = 0;
};

// The broadphase: square cells over the endless floor, hashed into buckets
// and rebuilt every step by a counting sort, so each bucket's items lie side
// by side, copied with just what the pair search reads. Neighbours along a
// row of cells get neighbouring buckets. Small items (no wider than a cell)
// are grouped by what their layer is and meets, each group in a table of
// buckets of its own, and only groups that meet are searched against each
// other: the crowd's solid bodies never look at the triggers that only
// shots meet. A small item is listed once, in the cell of its centre.
// Within a group it meets the items of its own cell and of the four cells
// ahead of it: the one to the right (the next bucket) and the three above
// (three buckets in a row), so every pair is looked at once, in two runs of
// memory. Against another group, the items of the smaller group look at the
// nine cells around them in the other group's table. A small item is tested
// by the circle around it (its own circle, or the one round its box).
// Larger items are kept aside and look up the cells under them. A group
// that meets no small group (pick-ups that only a wide collector takes) is
// looked at only by larger items and queries. The vectors are kept between
// steps: a steady crowd builds without allocating.
class UniformGrid {
 public:
  // Sized for crowds of radius-0.25 circles with a trigger a little wider:
  // each fits in a cell, and a cell holds two or three monsters.
  static constexpr float kDefaultCellSize = 0.75f;

  explicit UniformGrid(float cellSize = kDefaultCellSize) : cellSize_(cellSize), inverse_(1.0f / cellSize) {}

  void Build(const std::vector<BroadphaseItem>& items);

  // Every pair of items whose boxes (and circles, where both have one)
  // overlap and which may meet, once each, as (lower id << shift | higher
  // id) with the shift returned: just wide enough for the largest id, so the
  // pairs sort in few passes. `Key` holds pairBits() bits at least (uint32_t
  // or uint64_t). `out` is overwritten and only grows. Given a job system,
  // stretches of the small items are searched side by side and their pairs
  // joined in order: the pairs are the same, in the same order.
  template <class Key>
  int FindPairs(std::vector<Key>& out, JobSystem* jobs = nullptr) const;
  // The bits a pair of the last build takes.
  int pairBits() const { return 2 * idBits_; }

  // Calls f(id) for every item: the small ones in the order the buckets
  // hold them, so items side by side on the floor mostly come one after
  // another, then the large ones.
  template <class F>
  void ForEachInCellOrder(F&& f) const {
    for (uint32_t s = 0; s < smallCount_; ++s) f(near_.id[s]);
    for (const BroadphaseItem& item : large_) f(item.id);
  }

  // Calls f(id) once for every item whose box overlaps `query`.
  template <class F>
  void ForEachOverlap(const Aabb& query, F&& f) const;

 private:
  // What the pair search reads of the small items, in bucket order, a list
  // a field, so that it reads four items at once; the layers are their
  // groups'. Each list runs on past the last item for a whole four read
  // from any item. The owner is kept in halves for the four-lane compare.
  struct NearLists {
    std::vector<float> x, y, reach;
    std::vector<uint32_t> id, ownerLow, ownerHigh;
    uint64_t Owner(uint32_t s) const { return uint64_t{ownerHigh[s]} << 32 | ownerLow[s]; }
    void Resize(size_t count);
  };
  // Where a small item is and in which group, for queries and large items.
  struct Placed {
    Aabb box;
    int32_t cellX, cellY;
    uint32_t group;
  };
  // A stretch of the small items of group `seeker`, in bucket order, looked
  // up against group `sought` (itself: the search within a group).
  struct SearchStretch {
    uint32_t seeker, sought;
    uint32_t from, to;
  };
  struct CellRange {
    int32_t x0, y0, x1, y1;
    int64_t count() const { return (int64_t{x1} - x0 + 1) * (int64_t{y1} - y0 + 1); }
  };
  // Small items alike in what their layer is and meets, with their table:
  // buckets [firstBucket, firstBucket + mask + 1).
  struct Group {
    uint32_t layerBit = 0, meets = 0;
    uint32_t count = 0;
    uint32_t firstBucket = 0, mask = 0;
    bool Meets(const Group& o) const { return (meets & o.layerBit) && (o.meets & layerBit); }
  };

  int32_t Cell(float v) const {
    // A body flung absurdly far (or to not-a-number) lands in the outermost
    // cells rather than past what a cell number can hold.
    constexpr float kFarthestCell = 1 << 29;
    float scaled = v * inverse_;
    if (!(scaled > -kFarthestCell)) scaled = -kFarthestCell;
    if (!(scaled < kFarthestCell)) scaled = kFarthestCell;
    const int32_t truncated = static_cast<int32_t>(scaled);
    return truncated - (scaled < static_cast<float>(truncated) ? 1 : 0);
  }
  // Rows start far apart (golden-ratio stride); a row's cells run on.
  static uint32_t Bucket(const Group& g, int32_t cx, int32_t cy) {
    return g.firstBucket + ((static_cast<uint32_t>(cx) + static_cast<uint32_t>(cy) * 0x9E3779B1u) & g.mask);
  }
  bool Small(const Aabb& b) const { return b.max.x - b.min.x <= cellSize_ && b.max.y - b.min.y <= cellSize_; }
  uint32_t GroupOf(const BroadphaseItem& item);
  // The cells whose small items may overlap `box`: a small item reaches at
  // most half a cell beyond the cell of its centre.
  CellRange CellsUnder(const Aabb& box) const;
  // Appends the pairs of small item `s` with the small items from `from` to
  // `to` (in bucket order) whose circles overlap its own. Buckets also hold
  // far cells that share them, but no two cells around one share a bucket,
  // and items of far cells are too far to overlap.
  template <class Key>
  void PairWithRange(uint32_t s, uint32_t from, uint32_t to, std::vector<Key>& out, size_t& count) const;
  // The same over the buckets in `g` of `width` cells from (column, row)
  // on, from item `from` on (or from the first cell's first item when
  // `from` is UINT32_MAX); the buckets may wrap round the end of the table.
  template <class Key>
  void PairWithCells(uint32_t s, const Group& g, int32_t row, int32_t column, int32_t width, uint32_t from,
                     std::vector<Key>& out, size_t& count) const;
  // Calls f(s) for the small items (in bucket order) whose centre cell lies
  // in `r`, or for all of them when `r` spans more cells than there are items.
  template <class F>
  void ForEachSmallIn(const CellRange& r, F&& f) const;
  // Splits the small items' searches into stretches of at most `length`.
  void PlanStretches(uint32_t length) const;
  template <class Key>
  void SearchStretchOf(const SearchStretch& stretch, std::vector<Key>& out, size_t& count) const;
  // Each stretch's pairs while they are searched side by side.
  template <class Key>
  std::vector<std::vector<Key>>& PairsPerStretch() const {
    if constexpr (sizeof(Key) == sizeof(uint32_t))
      return narrowPerStretch_;
    else
      return widePerStretch_;
  }
  static bool Meet(const BroadphaseItem& a, const BroadphaseItem& b);
  bool Overlap(uint32_t s, const BroadphaseItem& large) const;

  float cellSize_, inverse_;
  int idBits_ = 1;
  std::vector<Group> groups_;
  // Bucket b holds small items [start[b], start[b + 1]); the groups' tables
  // follow one another.
  std::vector<uint32_t> bucketStart_;
  std::vector<uint32_t> bucketOf_;     // per small item in input order
  std::vector<uint32_t> groupOf_;      // the same items' groups
  std::vector<std::pair<int32_t, int32_t>> cellOf_;  // and their cells
  std::vector<uint32_t> smallInput_;   // input index of each small item, input order
  uint32_t smallCount_ = 0;
  NearLists near_;              // small items in bucket order
  std::vector<Placed> placed_;  // the same items' boxes and cells
  std::vector<BroadphaseItem> large_;
  // The search's own scratch, kept between steps so it stops allocating.
  mutable std::vector<SearchStretch> stretches_;
  mutable std::vector<size_t> pairsInStretch_;
  mutable std::vector<std::vector<uint32_t>> narrowPerStretch_;
  mutable std::vector<std::vector<uint64_t>> widePerStretch_;
};

template <class F>
void UniformGrid::ForEachSmallIn(const CellRange& r, F&& f) const {
  const uint32_t count = smallCount_;
  if (r.count() > int64_t(count)) {
    for (uint32_t s = 0; s < count; ++s) f(s);
    return;
  }
  for (int32_t cy = r.y0; cy <= r.y1; ++cy)
    for (int32_t cx = r.x0; cx <= r.x1; ++cx)
      for (const Group& g : groups_) {
        const uint32_t b = Bucket(g, cx, cy);
        for (uint32_t s = bucketStart_[b], end = bucketStart_[b + 1]; s < end; ++s)
          if (placed_[s].cellX == cx && placed_[s].cellY == cy) f(s);
      }
}

template <class F>
void UniformGrid::ForEachOverlap(const Aabb& q, F&& f) const {
  for (const BroadphaseItem& item : large_)
    if (item.box.Overlaps(q)) f(item.id);
  if (smallCount_ == 0) return;
  ForEachSmallIn(CellsUnder(q), [&](uint32_t s) {
    if (placed_[s].box.Overlaps(q)) f(near_.id[s]);
  });
}

}  // namespace engine
