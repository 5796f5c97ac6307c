#pragma once
#include <span>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

enum class PathType {
  Linear,      // straight segments between the points
  CatmullRom,  // a smooth curve through every point
};

// A route through points travelled at constant speed: At(0.5) is half the
// route's length from its start whatever the spacing of the points. Curves
// are sampled into short straight pieces once, when the route is built.
class PathCurve {
 public:
  static constexpr int kSamplesPerSegment = 10;

  // The route starts at `start` and passes every point in order. Reuses its
  // storage, so rebuilding a recycled curve does not allocate.
  void Build(Vec3 start, std::span<const Vec3> points, PathType type);
  // The point at `fraction` of the length; fractions outside [0, 1] clamp.
  Vec3 At(float fraction) const;
  float length() const { return distances_.empty() ? 0.f : distances_.back(); }

 private:
  void AddCatmullRom(std::span<const Vec3> route);
  void Add(Vec3 p);

  std::vector<Vec3> corners_;
  std::vector<float> distances_;  // along the route up to each corner
  std::vector<Vec3> route_;       // scratch: start followed by the points
};

}  // namespace engine
