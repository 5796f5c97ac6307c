#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/WorldShape.h"

namespace engine {

// The broadphase: square cells over the endless floor, hashed into a table
// rebuilt every step. A box is listed in every cell it covers; a pair of
// boxes is reported once, by the cell holding the lower-left corner of their
// overlap, so no set of seen pairs is needed. Vectors are kept between
// steps, so a steady crowd builds without allocating.
class UniformGrid {
 public:
  // Sized for crowds of radius-0.25 circles: a unit keeps a cell to a
  // handful of monsters while each one covers at most four cells.
  static constexpr float kDefaultCellSize = 1.0f;
  // A box covering more cells than this is kept aside and tested against all.
  static constexpr int kMaxCellsPerBox = 256;

  explicit UniformGrid(float cellSize = kDefaultCellSize) : cellSize_(cellSize), inverse_(1.0f / cellSize) {}

  // `boxes[i]` is listed under id i when `listed[i]` is true.
  void Build(const std::vector<Aabb>& boxes, const std::vector<uint8_t>& listed);

  // Calls f(j) once for every listed j > i whose box overlaps box i.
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
  };
  struct CellRange {
    int32_t x0, y0, x1, y1;
  };

  int32_t Cell(float v) const { return static_cast<int32_t>(std::floor(v * inverse_)); }
  CellRange RangeOf(const Aabb& b) const { return {Cell(b.min.x), Cell(b.min.y), Cell(b.max.x), Cell(b.max.y)}; }
  uint32_t Bucket(int32_t cx, int32_t cy) const {
    return ((static_cast<uint32_t>(cx) * 73856093u) ^ (static_cast<uint32_t>(cy) * 19349663u)) & mask_;
  }
  bool listed(uint32_t id) const { return (*listed_)[id] != 0; }
  static bool Oversized(const CellRange& r) {
    return static_cast<int64_t>(r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1) > kMaxCellsPerBox;
  }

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
void UniformGrid::ForEachPartner(uint32_t i, F&& f) const {
  const Aabb& a = (*boxes_)[i];
  if (isOversized_[i]) {
    for (uint32_t j = i + 1; j < boxes_->size(); ++j)
      if (listed(j) && (*boxes_)[j].Overlaps(a)) f(j);
    return;
  }
  for (uint32_t j : oversized_)
    if (j > i && (*boxes_)[j].Overlaps(a)) f(j);
  const CellRange r = RangeOf(a);
  for (int32_t cy = r.y0; cy <= r.y1; ++cy)
    for (int32_t cx = r.x0; cx <= r.x1; ++cx) {
      const uint32_t b = Bucket(cx, cy);
      for (uint32_t k = bucketStart_[b], end = bucketStart_[b + 1]; k < end; ++k) {
        const Entry& e = entries_[k];
        if (e.id <= i || e.cx != cx || e.cy != cy || !e.box.Overlaps(a)) continue;
        // Report the pair only from the cell of its overlap's lower-left corner.
        if (Cell(std::max(a.min.x, e.box.min.x)) != cx || Cell(std::max(a.min.y, e.box.min.y)) != cy) continue;
        f(e.id);
      }
    }
}

template <class F>
void UniformGrid::ForEachOverlap(const Aabb& q, F&& f) const {
  if (!boxes_) return;
  for (uint32_t j : oversized_)
    if ((*boxes_)[j].Overlaps(q)) f(j);
  CellRange r = RangeOf(q);
  if (Oversized(r)) {
    for (uint32_t j = 0; j < boxes_->size(); ++j)
      if (listed(j) && !isOversized_[j] && (*boxes_)[j].Overlaps(q)) f(j);
    return;
  }
  for (int32_t cy = r.y0; cy <= r.y1; ++cy)
    for (int32_t cx = r.x0; cx <= r.x1; ++cx) {
      const uint32_t b = Bucket(cx, cy);
      for (uint32_t k = bucketStart_[b], end = bucketStart_[b + 1]; k < end; ++k) {
        const Entry& e = entries_[k];
        if (e.cx != cx || e.cy != cy || !e.box.Overlaps(q)) continue;
        if (Cell(std::max(q.min.x, e.box.min.x)) != cx || Cell(std::max(q.min.y, e.box.min.y)) != cy) continue;
        f(e.id);
      }
    }
}

}  // namespace engine
