#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class KeyValueStore;
}

namespace swarmbreak {

// When the player last claimed the daily reward, as the profile keeps it: the
// decimal text of a packed date, 100 ns ticks since the year 1 with the kind
// of the time in the two top bits. The game writes a local time, whose ticks
// are those of its UTC instant, so a change of time zone moves no wait.
class DailyRewardClaim {
 public:
  static constexpr const char* kKey = "LastRewardClaimed";
  static constexpr int64_t kWaitMilliseconds = 24 * 60 * 60 * 1000;

  static std::string Pack(int64_t utcMilliseconds);
  // The UTC instant of a packed date of local or UTC kind; none otherwise.
  static std::optional<int64_t> Unpack(const std::string& text);

  // The stored claim time; none when there is none. A value that does not
  // read is reported and set aside, and counts as no claim.
  static std::optional<int64_t> Read(engine::KeyValueStore& store);
  // Buffered: it lands in the store's next commit.
  static void Write(engine::KeyValueStore& store, int64_t utcMilliseconds);
};

}  // namespace swarmbreak
