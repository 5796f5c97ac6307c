/*
 * Turns a route into corners with running distances, then finds points by length travelled. Build
 * fills both lists in step, sampling curves into straight pieces. At searches the distances and
 * interpolates inside one piece.
 */
#include "engine/tween/PathCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Distance(Vec3 a, Vec3 b) {
  Vec3 d = b - a;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// The uniform Catmull-Rom segment from p1 to p2 at t in [0, 1].
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  return (p1 * 2.f + (p2 - p0) * t + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * t2 + (p1 * 3.f - p0 - p2 * 3.f + p3) * t3) *
         0.5f;
}

}  // namespace

void PathCurve::Build(Vec3 start, std::span<const Vec3> points, PathType type) {
  corners_.clear();
  distances_.clear();
  route_.clear();
  route_.push_back(start);
  route_.insert(route_.end(), points.begin(), points.end());
  // A start and one point have no bend to smooth, so they stay a straight line.
  if (type == PathType::CatmullRom && route_.size() > 2) {
    AddCatmullRom(route_);
  } else {
    for (Vec3 p : route_) Add(p);
  }
}

// The ends are given phantom neighbours mirrored through them, so the curve
// leaves the first point and reaches the last one heading along their segment.
void PathCurve::AddCatmullRom(std::span<const Vec3> route) {
  const size_t n = route.size();
  auto point = [&](ptrdiff_t i) {
    if (i < 0) return route[0] * 2.f - route[1];
    if (i >= static_cast<ptrdiff_t>(n)) return route[n - 1] * 2.f - route[n - 2];
    return route[static_cast<size_t>(i)];
  };
  // The first point is added once and s starts at 1, so joints are not doubled: 3 points give 1 +
  // 2 * 10 = 21 corners.
  Add(route[0]);
  for (size_t i = 0; i + 1 < n; ++i) {
    const auto k = static_cast<ptrdiff_t>(i);
    for (int s = 1; s <= kSamplesPerSegment; ++s)
      Add(CatmullRom(point(k - 1), point(k), point(k + 1), point(k + 2), static_cast<float>(s) / kSamplesPerSegment));
  }
}

void PathCurve::Add(Vec3 p) {
  distances_.push_back(corners_.empty() ? 0.f : distances_.back() + Distance(corners_.back(), p));
  corners_.push_back(p);
}

Vec3 PathCurve::At(float fraction) const {
  if (corners_.empty()) return {};
  const float total = length();
  if (total <= 0.f) return corners_.back();
  const float along = std::clamp(fraction, 0.f, 1.f) * total;
  // Finds the first corner beyond `along`. Since distances_[0] is 0, i is at least 1 and i - 1 is
  // valid. With distances 0, 3, 10 and fraction 0.5, along is 5, i is 2 and t is 2/7.
  auto next = std::upper_bound(distances_.begin(), distances_.end(), along);
  if (next == distances_.end()) return corners_.back();
  const size_t i = static_cast<size_t>(next - distances_.begin());
  const float piece = distances_[i] - distances_[i - 1];
  const float t = piece > 0.f ? (along - distances_[i - 1]) / piece : 1.f;
  return Vec3::Lerp(corners_[i - 1], corners_[i], t);
}

}  // namespace engine
