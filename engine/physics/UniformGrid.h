#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/WorldShape.h"

namespace engine {

// The broadphase: square cells over the endless floor, hashed into a table
// rebuilt every step. A box no wider than a cell is listed once, in the cell
// of its centre; it meets the small boxes of its own cell and of the four
// cells ahead of it (right, and the three above), so every pair of small
// boxes is seen from one side only. A larger box is listed in every cell it
// covers and looks for all its partners itself; a pair of large boxes is
// reported by the cell holding the lower-left corner of their overlap. No
// set of seen pairs is needed, and the vectors are kept between steps: a
// steady crowd builds without allocating.
class UniformGrid {
 public:
  // Sized for crowds of radius-0.25 circles with a trigger a little wider:
  // each fits in a cell, and a cell holds two or three monsters.
  static constexpr float kDefaultCellSize = 0.75f;
  // A box covering more cells than this is kept aside and tested against all.
  static constexpr int kMaxCellsPerBox = 256;

  explicit UniformGrid(float cellSize = kDefaultCellSize) : cellSize_(cellSize), inverse_(1.0f / cellSize) {}

  // `boxes[i]` is listed under id i when `listed[i]` is true.
  void Build(const std::vector<Aabb>& boxes, const std::vector<uint8_t>& listed);

  // Calls f(j) for listed boxes j overlapping box i, such that over all i
  // every overlapping pair is reported exactly once (from one of its two).
  template <class F>
  void ForEachPartner(uint32_t i, F&& f) const;
  // Calls f(j) once for every listed box overlapping `query`.
  template <class F>
  void ForEachOverlap(const Aabb& query, F&& f) const;

 private:
  struct Entry {
    Aabb box;
    int32_t cx, cy;
    uint32_t id;
    bool large;
  };
  struct CellRange {
    int32_t x0, y0, x1, y1;
  };

  int32_t Cell(float v) const {
    const float scaled = v * inverse_;
    const int32_t truncated = static_cast<int32_t>(scaled);
    return truncated - (scaled < static_cast<float>(truncated) ? 1 : 0);
  }
  CellRange RangeOf(const Aabb& b) const { return {Cell(b.min.x), Cell(b.min.y), Cell(b.max.x), Cell(b.max.y)}; }
  bool Small(const Aabb& b) const { return b.max.x - b.min.x <= cellSize_ && b.max.y - b.min.y <= cellSize_; }
  uint32_t Bucket(int32_t cx, int32_t cy) const {
    return ((static_cast<uint32_t>(cx) * 73856093u) ^ (static_cast<uint32_t>(cy) * 19349663u)) & mask_;
  }
  bool listed(uint32_t id) const { return (*listed_)[id] != 0; }
  static bool Oversized(const CellRange& r) {
    return static_cast<int64_t>(r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1) > kMaxCellsPerBox;
  }
  // Calls f(id, large) once for every box overlapping `a`, which spans the
  // cells `r` (looking one cell further for boxes listed by their centre).
  template <class F>
  void VisitAround(const Aabb& a, const CellRange& r, F&& f) const;

  float cellSize_, inverse_;
  uint32_t mask_ = 0;
  const std::vector<Aabb>* boxes_ = nullptr;
  const std::vector<uint8_t>* listed_ = nullptr;
  std::vector<uint32_t> bucketStart_;  // bucket b holds entries [start[b], start[b + 1])
  std::vector<Entry> entries_;
  std::vector<Entry> unsorted_;
  std::vector<uint32_t> cursor_;
  std::vector<uint32_t> oversized_;
  std::vector<uint8_t> isOversized_;
};

template <class F>
void UniformGrid::VisitAround(const Aabb& a, const CellRange& r, F&& f) const {
  for (int32_t cy = r.y0 - 1; cy <= r.y1 + 1; ++cy)
    for (int32_t cx = r.x0 - 1; cx <= r.x1 + 1; ++cx) {
      const uint32_t b = Bucket(cx, cy);
      for (uint32_t k = bucketStart_[b], end = bucketStart_[b + 1]; k < end; ++k) {
        const Entry& e = entries_[k];
        if (e.cx != cx || e.cy != cy || !e.box.Overlaps(a)) continue;
        // A large box is listed in many cells: only the one holding the
        // lower-left corner of the overlap reports it.
        if (e.large && (Cell(std::max(a.min.x, e.box.min.x)) != cx || Cell(std::max(a.min.y, e.box.min.y)) != cy))
          continue;
        f(e.id, e.large);
      }
    }
}

template <class F>
void UniformGrid::ForEachPartner(uint32_t i, F&& f) const {
  const Aabb& a = (*boxes_)[i];
  if (isOversized_[i]) {
    for (uint32_t j = i + 1; j < boxes_->size(); ++j)
      if (listed(j) && (*boxes_)[j].Overlaps(a)) f(j);
    return;
  }
  for (uint32_t j : oversized_)
    if (j > i && (*boxes_)[j].Overlaps(a)) f(j);
  if (!Small(a)) {
    VisitAround(a, RangeOf(a), [&](uint32_t j, bool large) {
      if (!large || j > i) f(j);
    });
    return;
  }
  const int32_t cx = Cell((a.min.x + a.max.x) * 0.5f), cy = Cell((a.min.y + a.max.y) * 0.5f);
  static constexpr int32_t kAhead[5][2] = {{0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
  for (const auto& step : kAhead) {
    const int32_t x = cx + step[0], y = cy + step[1];
    const bool own = step[0] == 0 && step[1] == 0;
    const uint32_t b = Bucket(x, y);
    for (uint32_t k = bucketStart_[b], end = bucketStart_[b + 1]; k < end; ++k) {
      const Entry& e = entries_[k];
      if (e.large || e.cx != x || e.cy != y || (own && e.id <= i) || !e.box.Overlaps(a)) continue;
      f(e.id);
    }
  }
}

template <class F>
void UniformGrid::ForEachOverlap(const Aabb& q, F&& f) const {
  if (!boxes_) return;
  for (uint32_t j : oversized_)
    if ((*boxes_)[j].Overlaps(q)) f(j);
  const CellRange r = RangeOf(q);
  if (Oversized(r)) {
    for (uint32_t j = 0; j < boxes_->size(); ++j)
      if (listed(j) && !isOversized_[j] && (*boxes_)[j].Overlaps(q)) f(j);
    return;
  }
  VisitAround(q, r, [&](uint32_t j, bool) { f(j); });
}

}  // namespace engine
