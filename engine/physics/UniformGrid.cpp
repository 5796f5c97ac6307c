#include "engine/physics/UniformGrid.h"

namespace engine {

void UniformGrid::Build(const std::vector<Aabb>& boxes, const std::vector<uint8_t>& listed) {
  boxes_ = &boxes;
  listed_ = &listed;
  const uint32_t count = static_cast<uint32_t>(boxes.size());
  isOversized_.assign(count, 0);
  oversized_.clear();
  unsorted_.clear();
  for (uint32_t i = 0; i < count; ++i) {
    if (!listed[i]) continue;
    const CellRange r = RangeOf(boxes[i]);
    if (Oversized(r)) {
      isOversized_[i] = 1;
      oversized_.push_back(i);
      continue;
    }
    if (Small(boxes[i])) {
      const Aabb& b = boxes[i];
      unsorted_.push_back({b, Cell((b.min.x + b.max.x) * 0.5f), Cell((b.min.y + b.max.y) * 0.5f), i, false});
      continue;
    }
    for (int32_t cy = r.y0; cy <= r.y1; ++cy)
      for (int32_t cx = r.x0; cx <= r.x1; ++cx) unsorted_.push_back({boxes[i], cx, cy, i, true});
  }

  // Twice as many buckets as entries keeps unrelated cells mostly apart.
  uint32_t buckets = 64;
  while (buckets < 2 * unsorted_.size()) buckets <<= 1;
  mask_ = buckets - 1;
  bucketStart_.assign(buckets + 1, 0);
  for (const Entry& e : unsorted_) ++bucketStart_[Bucket(e.cx, e.cy) + 1];
  for (uint32_t b = 0; b < buckets; ++b) bucketStart_[b + 1] += bucketStart_[b];
  cursor_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
  entries_.resize(unsorted_.size());
  // Stable, so each bucket lists its boxes in id order.
  for (const Entry& e : unsorted_) entries_[cursor_[Bucket(e.cx, e.cy)]++] = e;
}

}  // namespace engine
