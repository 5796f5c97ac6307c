/*
 * Books channels by the times passed in: a channel counts as free once now reaches its booked end,
 * so Release just ends a booking sooner, and a stolen channel is simply booked over.
 */
#include "engine/audio/ChannelAllocator.h"

#include <algorithm>

namespace engine {

// At least one channel exists even for a zero or negative count, so Claim has an index to return.
ChannelAllocator::ChannelAllocator(int channelCount) : channels_(std::max(channelCount, 1)) {}

bool ChannelAllocator::IsBusy(int channel, double now) const {
  const Channel& c = channels_[channel];
  return c.used && now < c.endsAt;
}

int ChannelAllocator::Claim(double now, double seconds) {
  int chosen = -1;
  for (int i = 0; i < Count() && chosen < 0; ++i)
    if (!IsBusy(i, now)) chosen = i;
  if (chosen < 0) {
    chosen = 0;
    for (int i = 1; i < Count(); ++i)
      if (channels_[i].startedAt < channels_[chosen].startedAt) chosen = i;
  }
  channels_[chosen] = Channel{now, now + seconds, true};
  return chosen;
}

void ChannelAllocator::Release(int channel) { channels_[channel].used = false; }

void ChannelAllocator::ReleaseAll() {
  for (auto& c : channels_) c.used = false;
}

}  // namespace engine
