/*
 * Builds a random GUID from two 64-bit draws, fixes the version and variant bits, and writes the
 * digits in groups of 8-4-4-4-12.
 */
#include "progression/Guid.h"

#include <cstdint>
#include <random>

namespace swarmbreak {

std::string NewGuid() {
  // Seeded once, on the first call; later ids continue the same sequence.
  static std::mt19937_64 generator{std::random_device{}()};
  std::uint64_t high = generator();
  std::uint64_t low = generator();
  high = (high & ~0xF000ull) | 0x4000ull;                          // version 4
  // The top two bits become 10, so the fourth group starts with 8, 9, a or b.
  low = (low & ~(0xC000ull << 48)) | (0x8000ull << 48);            // RFC 4122 variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  // Nibbles count from the most significant: nibble 0 is shifted down by 60 bits, nibble 15 by
  // none.
  auto put = [&](std::uint64_t bits, int fromNibble, int count) {
    for (int i = fromNibble; i < fromNibble + count; ++i) text += kHex[(bits >> (60 - 4 * i)) & 0xF];
  };
  put(high, 0, 8), text += '-', put(high, 8, 4), text += '-', put(high, 12, 4), text += '-';
  put(low, 0, 4), text += '-', put(low, 4, 12);
  return text;
}

}  // namespace swarmbreak
