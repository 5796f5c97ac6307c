/*
 * Decides whether two world shapes overlap and, if so, along which unit normal and how deep. Test
 * puts the pair in order of kind so that Ordered needs one routine per combination, then turns the
 * normal round if it swapped them. Capsules are treated as a core segment with a radius, so
 * against circles and each other they come down to two circles at the nearest points. Boxes are
 * handled in their own frame or by separating axes. The normal and depth mean something only when
 * the result is true, as a failed test may already have written to `out`.
 */
#include "engine/physics/ShapeContact.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

// Mostly held against squared lengths, so a segment shorter than about 0.00003 counts as a point.
constexpr float kTiny = 1e-9f;

Vec2 Perp(Vec2 v) { return {-v.y, v.x}; }

// Into the box's frame and back: the box's x axis is `axis`.
Vec2 ToLocal(Vec2 axis, Vec2 v) { return {v.Dot(axis), v.Dot(Perp(axis))}; }
// Undoes ToLocal only while `axis` has length 1, since neither divides by its length.
Vec2 ToWorld(Vec2 axis, Vec2 v) { return axis * v.x + Perp(axis) * v.y; }

Vec2 ClosestOnSegment(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float len2 = ab.SqrMagnitude();
  // Without this a segment of no length would divide by zero below.
  if (len2 < kTiny) return a;
  // For a = (0, 0), b = (4, 0) and p = (5, 3), t is 20 / 16 = 1.25, held to 1, which gives b.
  float t = std::clamp((p - a).Dot(ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

bool Circles(Vec2 ca, float ra, Vec2 cb, float rb, ShapeContact& out) {
  Vec2 d = cb - ca;
  float r = ra + rb;
  float dist2 = d.SqrMagnitude();
  // Compared squared, so a miss costs no square root; circles that just touch go on with depth 0.
  if (dist2 > r * r) return false;
  float dist = std::sqrt(dist2);
  // Two shapes on the very same spot part along x: any fixed choice keeps
  // the outcome the same from run to run.
  out.normal = dist > 1e-6f ? d / dist : Vec2{1, 0};
  out.depth = r - dist;
  return true;
}

// Nearest points of segments p0p1 and q0q1.
void ClosestBetweenSegments(Vec2 p0, Vec2 p1, Vec2 q0, Vec2 q1, Vec2& onP, Vec2& onQ) {
  Vec2 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
  float a = d1.SqrMagnitude(), e = d2.SqrMagnitude(), f = d2.Dot(r);
  float s = 0, t = 0;
  // Both segments are points: s and t stay 0.
  if (a < kTiny && e < kTiny) {
  } else if (a < kTiny) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    float c = d1.Dot(r);
    if (e < kTiny) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      float b = d1.Dot(d2);
      float denom = a * e - b * b;
      // The nearest spot on the first segment to the second's endless line. Parallel segments have
      // no single one, so s starts at 0 and t is fitted to it.
      s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // The spot lies past an end of the second segment, so t is held at that end and s is worked
      // out again for it. With p from (0, 0) to (4, 0) and q from (1, 1) to (1, 3), t comes to
      // -0.5, becomes 0, and s is 4 / 16 = 0.25: points (1, 0) and (1, 1).
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  onP = p0 + d1 * s;
  onQ = q0 + d2 * t;
}

void SegmentOf(const WorldShape& capsule, Vec2& a, Vec2& b) {
  a = capsule.center - capsule.axis * capsule.halfLength;
  b = capsule.center + capsule.axis * capsule.halfLength;
}

// The normal points from the box to the circle; callers with the circle first must flip it.
bool BoxCircle(const WorldShape& box, Vec2 c, float r, ShapeContact& out) {
  Vec2 p = ToLocal(box.axis, c - box.center);
  Vec2 h = box.halfSize;
  Vec2 q{std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y)};
  if (q == p) {
    // The centre is inside: leave by the nearest face.
    float dx = h.x - std::abs(p.x), dy = h.y - std::abs(p.y);
    // Equal distances leave along the box's x axis, and a coordinate of 0 leaves to the positive
    // side.
    Vec2 n = dx <= dy ? Vec2{p.x < 0 ? -1.0f : 1.0f, 0} : Vec2{0, p.y < 0 ? -1.0f : 1.0f};
    out.normal = ToWorld(box.axis, n);
    // The centre has to reach the face and then go a radius further. In a box of half size (2, 1),
    // a circle of radius 0.5 at (1.5, 0) gets depth 0.5 + 0.5 = 1 along x.
    out.depth = std::min(dx, dy) + r;
    return true;
  }
  Vec2 d = p - q;
  float dist2 = d.SqrMagnitude();
  if (dist2 > r * r) return false;
  float dist = std::sqrt(dist2);
  out.normal = ToWorld(box.axis, d / dist);
  out.depth = r - dist;
  return true;
}

bool Boxes(const WorldShape& a, const WorldShape& b, ShapeContact& out) {
  const Vec2 axes[4] = {a.axis, Perp(a.axis), b.axis, Perp(b.axis)};
  Vec2 d = b.center - a.center;
  float best = INFINITY;
  for (Vec2 n : axes) {
    float ra = std::abs(n.Dot(a.axis)) * a.halfSize.x + std::abs(n.Dot(Perp(a.axis))) * a.halfSize.y;
    float rb = std::abs(n.Dot(b.axis)) * b.halfSize.x + std::abs(n.Dot(Perp(b.axis))) * b.halfSize.y;
    float dist = d.Dot(n);
    float overlap = ra + rb - std::abs(dist);
    // One axis with a gap proves the boxes apart; an overlap of exactly 0 still counts as
    // touching.
    if (overlap < 0) return false;
    // Keeps the axis of least overlap, the shortest way out. On a tie the earlier axis stays, so
    // a's own come before b's.
    if (overlap < best) {
      best = overlap;
      out.normal = dist < 0 ? -n : n;
    }
  }
  out.depth = best;
  return true;
}

// Clips the local segment p0p1 to the box [-h, h]; true when any part is inside.
bool SegmentCrossesBox(Vec2 p0, Vec2 p1, Vec2 h) {
  // t0 to t1 is the stretch of the segment inside the sides checked so far. From (-4, 0) to (4, 0)
  // with h = (2, 1), x leaves 0.25 to 0.75.
  float t0 = 0, t1 = 1;
  Vec2 d = p1 - p0;
  const float starts[2] = {p0.x, p0.y}, deltas[2] = {d.x, d.y}, limits[2] = {h.x, h.y};
  for (int i = 0; i < 2; ++i) {
    // Running along these sides, the segment never crosses them, and dividing by its delta would
    // blow up.
    if (std::abs(deltas[i]) < kTiny) {
      if (std::abs(starts[i]) > limits[i]) return false;
      continue;
    }
    float ta = (-limits[i] - starts[i]) / deltas[i], tb = (limits[i] - starts[i]) / deltas[i];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return false;
  }
  return true;
}

bool BoxCapsule(const WorldShape& box, const WorldShape& cap, ShapeContact& out) {
  Vec2 s0, s1;
  SegmentOf(cap, s0, s1);
  Vec2 p0 = ToLocal(box.axis, s0 - box.center), p1 = ToLocal(box.axis, s1 - box.center);
  Vec2 h = box.halfSize;
  // A core segment that enters the box has no gap to measure, so the depth comes from the axes
  // instead of the nearest points.
  if (SegmentCrossesBox(p0, p1, h)) {
    // Separating axes of a box and a segment: the box's two and the segment's normal.
    Vec2 seg = p1 - p0;
    Vec2 segNormal = seg.SqrMagnitude() > kTiny ? Perp(seg.Normalized()) : Vec2{1, 0};
    const Vec2 axes[3] = {{1, 0}, {0, 1}, segNormal};
    Vec2 mid = (p0 + p1) * 0.5f;
    float best = INFINITY;
    Vec2 bestN{1, 0};
    for (Vec2 n : axes) {
      float rb = std::abs(n.x) * h.x + std::abs(n.y) * h.y;
      float a = p0.Dot(n), b = p1.Dot(n);
      float lo = std::min(a, b) - cap.radius, hi = std::max(a, b) + cap.radius;
      // How far the capsule must move along n, or against it, to clear the box. With rb = 2 and a
      // capsule reaching from 0.5 to 3.5, that is 1.5 or 5.5, so it leaves along n.
      float pushPlus = rb - lo, pushMinus = hi + rb;
      float overlap = std::min(pushPlus, pushMinus);
      if (overlap < best) {
        best = overlap;
        // When both ways are equally long, the capsule leaves on the side its middle is on.
        bestN = (pushPlus < pushMinus || (pushPlus == pushMinus && mid.Dot(n) >= 0)) ? n : -n;
      }
    }
    out.normal = ToWorld(box.axis, bestN);
    out.depth = best;
    return true;
  }
  // Apart: the nearest points involve an end of the segment or a corner of the box.
  float bestDist2 = INFINITY;
  Vec2 onBox, onSeg;
  for (Vec2 p : {p0, p1}) {
    Vec2 q{std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y)};
    float d2 = (p - q).SqrMagnitude();
    if (d2 < bestDist2) bestDist2 = d2, onBox = q, onSeg = p;
  }
  for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}}) {
    Vec2 q = ClosestOnSegment(corner, p0, p1);
    float d2 = (q - corner).SqrMagnitude();
    if (d2 < bestDist2) bestDist2 = d2, onBox = corner, onSeg = q;
  }
  // The distance is to the core segment, so the capsule touches once it is within the radius.
  if (bestDist2 > cap.radius * cap.radius) return false;
  float dist = std::sqrt(bestDist2);
  out.normal = ToWorld(box.axis, dist > 1e-6f ? (onSeg - onBox) / dist : Vec2{1, 0});
  out.depth = cap.radius - dist;
  return true;
}

bool Ordered(const WorldShape& a, const WorldShape& b, ShapeContact& out) {
  switch (a.kind) {
    case ShapeKind::Circle:
      if (b.kind == ShapeKind::Circle) return Circles(a.center, a.radius, b.center, b.radius, out);
      if (b.kind == ShapeKind::Box) {
        if (!BoxCircle(b, a.center, a.radius, out)) return false;
        // BoxCircle's normal starts at the box, but here the circle is the first shape.
        out.normal = -out.normal;
        return true;
      } else {
        Vec2 s0, s1;
        SegmentOf(b, s0, s1);
        return Circles(a.center, a.radius, ClosestOnSegment(a.center, s0, s1), b.radius, out);
      }
    case ShapeKind::Box:
      // A circle cannot be `b` here: Test passes the lower kind first, which needs ShapeKind to
      // run Circle, Box, Capsule.
      if (b.kind == ShapeKind::Box) return Boxes(a, b, out);
      return BoxCapsule(a, b, out);
    case ShapeKind::Capsule: {
      Vec2 a0, a1, b0, b1, onA, onB;
      SegmentOf(a, a0, a1);
      SegmentOf(b, b0, b1);
      ClosestBetweenSegments(a0, a1, b0, b1, onA, onB);
      return Circles(onA, a.radius, onB, b.radius, out);
    }
  }
  return false;
}

}  // namespace

bool ShapeContact::Test(const WorldShape& a, const WorldShape& b, ShapeContact& out) {
  if (a.kind <= b.kind) return Ordered(a, b, out);
  if (!Ordered(b, a, out)) return false;
  out.normal = -out.normal;
  return true;
}

// Points on the very edge count as inside for each kind, as touching does in Test.
bool ShapeContact::ContainsPoint(const WorldShape& shape, Vec2 point) {
  switch (shape.kind) {
    case ShapeKind::Circle:
      return (point - shape.center).SqrMagnitude() <= shape.radius * shape.radius;
    case ShapeKind::Box: {
      Vec2 p = ToLocal(shape.axis, point - shape.center);
      return std::abs(p.x) <= shape.halfSize.x && std::abs(p.y) <= shape.halfSize.y;
    }
    case ShapeKind::Capsule: {
      Vec2 a, b;
      SegmentOf(shape, a, b);
      return (point - ClosestOnSegment(point, a, b)).SqrMagnitude() <= shape.radius * shape.radius;
    }
  }
  return false;
}

}  // namespace engine
