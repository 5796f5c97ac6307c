/*
 * Turns a claim time into the text kept in the store and back again. Write goes through Pack and
 * Read through Unpack, so the two conversions must stay exact inverses for whole milliseconds.
 * Neither Read nor Write commits the store.
 */
#include "home/DailyRewardClaim.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace swarmbreak {
namespace {
constexpr int64_t kTicksPerMillisecond = 10'000;
constexpr int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;
constexpr uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr uint64_t kKindMask = 0xC000'0000'0000'0000ull;
constexpr uint64_t kKindUtc = 0x4000'0000'0000'0000ull;
constexpr uint64_t kKindLocal = 0x8000'0000'0000'0000ull;
}  // namespace

std::string DailyRewardClaim::Pack(int64_t utcMilliseconds) {
  const auto ticks = static_cast<uint64_t>(utcMilliseconds * kTicksPerMillisecond + kTicksAtUnixEpoch);
  // The local kind sets the sign bit, so the text is a negative number; that is why Unpack parses
  // a signed value.
  return std::to_string(static_cast<int64_t>((ticks & kTicksMask) | kKindLocal));
}

std::optional<int64_t> DailyRewardClaim::Unpack(const std::string& text) {
  int64_t packed = 0;
  const char* end = text.data() + text.size();
  // The whole text must be a number: an empty text, "12x" or a value beyond 64 bits gives none.
  const auto [stop, error] = std::from_chars(text.data(), end, packed);
  if (error != std::errc() || stop != end) return std::nullopt;
  const auto bits = static_cast<uint64_t>(packed);
  const uint64_t kind = bits & kKindMask;
  if (kind != kKindLocal && kind != kKindUtc) return std::nullopt;
  const auto ticks = static_cast<int64_t>(bits & kTicksMask);
  return (ticks - kTicksAtUnixEpoch) / kTicksPerMillisecond;
}

std::optional<int64_t> DailyRewardClaim::Read(engine::KeyValueStore& store) {
  const std::optional<engine::StoredValue> stored = store.Read(kKey);
  if (!stored) return std::nullopt;
  const std::string* text = std::get_if<std::string>(&*stored);
  std::optional<int64_t> claimed = text ? Unpack(*text) : std::nullopt;
  if (!claimed) {
    engine::Log::Warning(std::string("DailyRewardUI: ") + kKey + " does not read as a date; set aside");
    // The value is kept aside before its key is deleted; with the key gone, the next Read does not
    // warn again.
    store.KeepAside(kKey, *stored);
    store.DeleteKey(kKey);
  }
  return claimed;
}

void DailyRewardClaim::Write(engine::KeyValueStore& store, int64_t utcMilliseconds) {
  store.SetText(kKey, Pack(utcMilliseconds));
}

}  // namespace swarmbreak
