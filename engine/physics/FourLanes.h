#pragma once
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/Vector.h"

#if defined(__SSE__)
#include <xmmintrin.h>
#elif defined(__ARM_NEON) && defined(__aarch64__)
#include <arm_neon.h>
#endif

namespace engine {

// Four floats worked on at once, in the vector form both GCC and Clang
// know on every processor; the push-apart takes four pairs at a time in it.
// Each lane gives exactly what the same sums in single floats give.
using Float4 = float __attribute__((vector_size(16)));
using Mask4 = int32_t __attribute__((vector_size(16)));
using Uint4 = uint32_t __attribute__((vector_size(16)));

inline Float4 Splat4(float v) { return Float4{v, v, v, v}; }
inline Uint4 Splat4(uint32_t v) { return Uint4{v, v, v, v}; }

// Four values in a row, from anywhere in memory.
inline Float4 Load4(const float* p) {
  Float4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline Uint4 Load4(const uint32_t* p) {
  Uint4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline Float4 Sqrt4(Float4 v) {
#if defined(__SSE__)
  return reinterpret_cast<Float4>(_mm_sqrt_ps(reinterpret_cast<__m128>(v)));
#elif defined(__ARM_NEON) && defined(__aarch64__)
  return reinterpret_cast<Float4>(vsqrtq_f32(reinterpret_cast<float32x4_t>(v)));
#else
  return Float4{std::sqrt(v[0]), std::sqrt(v[1]), std::sqrt(v[2]), std::sqrt(v[3])};
#endif
}

// Four points read whole, one lane each: their x in `x`, their y in `y`.
inline void Load4(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, Float4& x, Float4& y) {
  using Float2 = float __attribute__((vector_size(8)));
  Float2 a, b, c, d;
  std::memcpy(&a, &p0, sizeof a);
  std::memcpy(&b, &p1, sizeof b);
  std::memcpy(&c, &p2, sizeof c);
  std::memcpy(&d, &p3, sizeof d);
  const Float4 ab = __builtin_shufflevector(a, b, 0, 1, 2, 3), cd = __builtin_shufflevector(c, d, 0, 1, 2, 3);
  x = __builtin_shufflevector(ab, cd, 0, 2, 4, 6);
  y = __builtin_shufflevector(ab, cd, 1, 3, 5, 7);
}

// The other way: lane l of `x` and `y` written whole to point l, in lane order.
inline void Store4(Float4 x, Float4 y, Vec2& p0, Vec2& p1, Vec2& p2, Vec2& p3) {
  const Float4 ab = __builtin_shufflevector(x, y, 0, 4, 1, 5), cd = __builtin_shufflevector(x, y, 2, 6, 3, 7);
  std::memcpy(static_cast<void*>(&p0), &ab, sizeof p0);
  std::memcpy(static_cast<void*>(&p1), reinterpret_cast<const char*>(&ab) + sizeof p0, sizeof p1);
  std::memcpy(static_cast<void*>(&p2), &cd, sizeof p2);
  std::memcpy(static_cast<void*>(&p3), reinterpret_cast<const char*>(&cd) + sizeof p2, sizeof p3);
}

// `a` in the lanes where `mask` is set, `b` in the others.
inline Float4 Select4(Mask4 mask, Float4 a, Float4 b) {
  return reinterpret_cast<Float4>((mask & reinterpret_cast<Mask4>(a)) | (~mask & reinterpret_cast<Mask4>(b)));
}
inline Uint4 Select4(Mask4 mask, Uint4 a, Uint4 b) {
  const Uint4 keep = reinterpret_cast<Uint4>(mask);
  return (keep & a) | (~keep & b);
}

}  // namespace engine
