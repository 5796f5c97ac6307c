#pragma once
#include <vector>

namespace engine {

// Decides which effect channel a new one-shot plays on: a free channel first
// (the lowest numbered), and when every channel is busy the one whose sound
// started longest ago, which is the one the ear misses least. Knows nothing
// of the sound device, so it works the same when the game runs silently.
class ChannelAllocator {
 public:
  explicit ChannelAllocator(int channelCount);

  // Takes a channel for a sound of the given length starting now.
  int Claim(double now, double seconds);
  bool IsBusy(int channel, double now) const;
  void Release(int channel);
  void ReleaseAll();
  int Count() const { return static_cast<int>(channels_.size()); }

 private:
  struct Channel {
    double startedAt = 0.0;
    double endsAt = 0.0;
    bool used = false;
  };
  std::vector<Channel> channels_;
};

}  // namespace engine
