/*
 * Value types for vectors and colours that the rest of the engine passes by copy, with a few
 * scalar helpers. Arithmetic works on each component separately and nothing is range-checked
 * except in Normalized and Clamp01. Angles go in and out as degrees and become radians only inside
 * the trigonometric calls.
 */
#pragma once
#include <cmath>

namespace engine {

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // A zero divisor is not caught and gives infinities or NaN.
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Compares exactly, so two results that differ only by rounding are unequal.
  constexpr bool operator==(const Vec2&) const = default;
  constexpr float Dot(Vec2 o) const { return x * o.x + y * o.y; }
  // Positive when `o` lies counter-clockwise of this vector: (1, 0) with (0, 1) gives 1, the other
  // way round -1.
  constexpr float Cross(Vec2 o) const { return x * o.y - y * o.x; }
  // Spares the square root; compare it with a squared distance, such as 25 for a reach of 5.
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // The unit vector of the same direction; the zero vector stays zero.
  Vec2 Normalized() const {
    float m = Magnitude();
    // The limit also turns very short vectors into zero, so callers get a length of about 1 or
    // exactly 0.
    return m > 1e-5f ? Vec2{x / m, y / m} : Vec2{};
  }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Magnitude(); }
  // `t` is not clamped: from 0 to 10, a `t` of 1.5 gives 15.
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
  // Direction at `degrees` counter-clockwise from the right axis. Most things
  // stand unturned, and every sprite and child asks each frame: no angle
  // costs no cosine.
  static Vec2 FromAngle(float degrees) {
    if (degrees == 0) return {1, 0};
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
  }
  // Angle in degrees of this vector from the right axis, in (-180, 180].
  float Angle() const { return std::atan2(y, x) * kRadToDeg; }
  // Positive angles turn counter-clockwise: (1, 0) by 90 gives about (0, 1), with a tiny rounding
  // error in x. The early return keeps an unturned vector exact.
  Vec2 Rotated(float degrees) const {
    if (degrees == 0) return *this;
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {x * c - y * s, x * s + y * c};
  }
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Converts implicitly, so a Vec2 passed where a Vec3 is expected arrives with z at 0.
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr float Dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
  float Magnitude() const { return std::sqrt(Dot(*this)); }
  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static constexpr Vec3 One() { return {1, 1, 1}; }
};

// Colour with channels in [0, 1].
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  // Mixes alpha like the other channels. A `t` outside [0, 1] can push channels out of their
  // range.
  static constexpr Color Lerp(Color p, Color q, float t) {
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  // Transparent black, so fading White to it also darkens: halfway is 0.5 in all four channels.
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// NaN fails both comparisons and comes back unchanged.
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace engine
