#include "engine/audio/ChannelAllocator.h"

#include <gtest/gtest.h>

#include "engine/audio/ClipThrottle.h"

namespace engine {
namespace {

TEST(ChannelAllocator, FourClicksInOneFrameOnThreeChannelsReuseTheFirst) {
  ChannelAllocator channels(3);
  EXPECT_EQ(channels.Claim(0.0, 0.2), 0);
  EXPECT_EQ(channels.Claim(0.0, 0.2), 1);
  EXPECT_EQ(channels.Claim(0.0, 0.2), 2);
  EXPECT_EQ(channels.Claim(0.0, 0.2), 0);
}

TEST(ChannelAllocator, AFinishedChannelIsTakenBeforeAnyIsStolen) {
  ChannelAllocator channels(3);
  channels.Claim(0.0, 0.1);  // 0: short blip, over at 0.1
  channels.Claim(0.0, 5.0);  // 1
  channels.Claim(0.0, 5.0);  // 2
  EXPECT_FALSE(channels.IsBusy(0, 0.2));
  EXPECT_EQ(channels.Claim(0.2, 1.0), 0);
}

TEST(ChannelAllocator, WhenAllAreBusyTheOldestSoundIsStolen) {
  ChannelAllocator channels(3);
  channels.Claim(0.2, 5.0);  // 0, youngest
  channels.Claim(0.0, 5.0);  // 1, oldest
  channels.Claim(0.1, 5.0);  // 2
  EXPECT_EQ(channels.Claim(1.0, 5.0), 1);
  // Channel 1 now holds the newest sound, so the next victim is channel 2.
  EXPECT_EQ(channels.Claim(1.1, 5.0), 2);
  EXPECT_EQ(channels.Claim(1.2, 5.0), 0);
}

TEST(ChannelAllocator, ReleasedChannelsAreFreeAgain) {
  ChannelAllocator channels(2);
  channels.Claim(0.0, 5.0);
  channels.Claim(0.0, 5.0);
  channels.Release(1);
  EXPECT_EQ(channels.Claim(0.5, 5.0), 1);
  channels.ReleaseAll();
  EXPECT_EQ(channels.Claim(0.6, 5.0), 0);
}

TEST(ClipThrottle, AClipAskedForWithinItsIntervalIsDropped) {
  ClipThrottle throttle;
  struct Ask {
    int clip;
    double now;
    float interval;
    bool plays;
  };
  const Ask asks[] = {
      {0, 1.00, 0.05f, true},   // first time always plays
      {0, 1.00, 0.05f, false},  // same frame
      {0, 1.04, 0.05f, false},  // still inside the interval
      {1, 1.04, 0.05f, true},   // other clips keep their own time
      {0, 1.05, 0.05f, true},   // interval over, measured from the last sound heard
      {0, 1.08, 0.05f, false},
      {2, 3.00, 0.0f, true},    // no interval: every request plays
      {2, 3.00, 0.0f, true},
  };
  for (const Ask& ask : asks)
    EXPECT_EQ(throttle.Allow(ask.clip, ask.now, ask.interval), ask.plays) << "clip " << ask.clip << " at " << ask.now;
}

TEST(ClipThrottle, TwoHundredHitsInOneFramePlayOnce) {
  ClipThrottle throttle;
  int played = 0;
  for (int i = 0; i < 200; ++i) played += throttle.Allow(3, 10.0, 0.05f) ? 1 : 0;
  EXPECT_EQ(played, 1);
}

}  // namespace
}  // namespace engine
