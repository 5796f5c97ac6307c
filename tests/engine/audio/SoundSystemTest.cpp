/*
 * Plays short synthetic clips through the sound system and compares its answers with what
 * SDL_mixer reports for the same channels. The system's clock is a callback that reads a number
 * held by the fixture, so a minimum interval passes when a test moves that number, not when real
 * time goes by. Effects take channels 0 to n-1 and music takes channel n, which is why the tests
 * can name channels outright. Where messages matter, a LevelLog is put in place before the calls
 * whose warnings or errors are counted.
 */
#include "engine/audio/SoundSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include <SDL_mixer.h>

#include "tests/engine/audio/LevelLog.h"

namespace engine {
namespace {

// The samples hold one constant level, since the tests ask which channel plays and for how long,
// not how it sounds. The length is seconds times the clip's own default rate, so 0.5 gives half a
// second whatever that rate is.
AudioClip Clip(const std::string& name, double seconds, float minInterval = 0.05f, bool isMusic = false) {
  AudioClip clip;
  clip.name = name;
  clip.samples.assign(static_cast<size_t>(seconds * clip.sampleRate), 1000);
  clip.minInterval = minInterval;
  clip.isMusic = isMusic;
  return clip;
}

// Sets an environment variable for the life of a scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied into a string because a later setenv may invalidate the pointer
    // getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  // A variable that did not exist before is removed again, not left behind with an empty value.
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Drives the sound system on a clock the test moves by hand.
class SoundSystemTest : public ::testing::Test {
 protected:
  SoundSystem MakeSystem(int channels) {
    // The lambda holds the fixture's address and reads the clock at each call, so the system must
    // not outlive the fixture.
    return SoundSystem(channels, [this] { return now_; });
  }
  double now_ = 100.0;
};

TEST_F(SoundSystemTest, WithoutADeviceItWarnsOnceAndEveryCallStaysValid) {
  // This has to come before Open, because SDL looks the driver name up when audio is initialised.
  ScopedEnv noDevice("SDL_AUDIODRIVER", "no_such_sound_driver");
  testing::LevelLog log;
  SoundSystem sound(4, [this] { return now_; });
  EXPECT_FALSE(sound.Open());
  EXPECT_FALSE(sound.Open());
  EXPECT_TRUE(sound.IsSilent());
  EXPECT_EQ(sound.SampleRate(), SoundSystem::kDefaultSampleRate);

  sound.AddClip(Clip("SKILL_PISTOL_SHOOT", 0.2));
  sound.AddClip(Clip("MUSIC_BG_2", 2.0, 0.0f, true));
  // With no device the channel bookkeeping still works: the first play gets channel 0. The clock
  // has not moved by the next call, so the clip's default interval of 0.05 refuses it.
  EXPECT_EQ(sound.PlayEffect("SKILL_PISTOL_SHOOT"), 0);
  EXPECT_EQ(sound.PlayEffect("SKILL_PISTOL_SHOOT"), -1) << "the minimum interval holds when silent too";
  sound.PlayMusic("MUSIC_BG_2");
  EXPECT_EQ(sound.CurrentMusic(), "MUSIC_BG_2");
  sound.SetEffectsVolume(0.3f);
  sound.SetMusicVolume(0.7f);
  EXPECT_FLOAT_EQ(sound.EffectsVolume(), 0.3f);
  EXPECT_FLOAT_EQ(sound.MusicVolume(), 0.7f);
  sound.StopMusic();
  sound.Close();

  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SoundSystemTest, EffectsPlayOnTheDeviceFreeChannelFirstThenOldest) {
  SoundSystem sound = MakeSystem(3);
  ASSERT_TRUE(sound.Open()) << "the tests run on the dummy sound driver";
  // An interval of zero lets the same clip start four times at one clock reading, and one second
  // of sound keeps the earlier channels busy meanwhile.
  sound.AddClip(Clip("UI_BUTTON_CLICK", 1.0, 0.0f));
  int channels[4];
  for (int& channel : channels) channel = sound.PlayEffect("UI_BUTTON_CLICK");
  EXPECT_EQ(channels[0], 0);
  EXPECT_EQ(channels[1], 1);
  EXPECT_EQ(channels[2], 2);
  // No channel is free for the fourth play, so it takes over the one that started first.
  EXPECT_EQ(channels[3], 0);
  for (int channel = 0; channel < 3; ++channel) EXPECT_TRUE(Mix_Playing(channel)) << channel;
}

TEST_F(SoundSystemTest, ARepeatedEffectWaitsForItsMinimumInterval) {
  SoundSystem sound = MakeSystem(16);
  sound.Open();
  sound.AddClip(Clip("SKILL_CLAW", 0.3, 0.1f));
  int played = 0;
  for (int i = 0; i < 200; ++i) played += sound.PlayEffect("SKILL_CLAW") >= 0 ? 1 : 0;
  EXPECT_EQ(played, 1);
  now_ += 0.05;
  EXPECT_EQ(sound.PlayEffect("SKILL_CLAW"), -1);
  // The two steps add up to the interval of 0.1 counted from the play that succeeded; the refused
  // call halfway does not restart the wait. The answer is channel 1 because the first clip, 0.3
  // seconds long, still holds channel 0.
  now_ += 0.05;
  EXPECT_EQ(sound.PlayEffect("SKILL_CLAW"), 1);
}

TEST_F(SoundSystemTest, MusicLoopsOnItsOwnChannelAndSwitchesTrack) {
  SoundSystem sound = MakeSystem(2);
  ASSERT_TRUE(sound.Open());
  sound.AddClip(Clip("MUSIC_BG_1", 1.0, 0.0f, true));
  sound.AddClip(Clip("MUSIC_BG_2", 1.0, 0.0f, true));
  sound.AddClip(Clip("ALERT", 1.0));
  const int musicChannel = 2;

  sound.PlayMusic("MUSIC_BG_1");
  EXPECT_EQ(sound.CurrentMusic(), "MUSIC_BG_1");
  EXPECT_TRUE(Mix_Playing(musicChannel));
  // Mix_Playing is true before and after the switch, so the chunk pointer is what shows that the
  // samples changed.
  Mix_Chunk* home = Mix_GetChunk(musicChannel);
  sound.PlayMusic("MUSIC_BG_2");
  EXPECT_EQ(sound.CurrentMusic(), "MUSIC_BG_2");
  EXPECT_TRUE(Mix_Playing(musicChannel));
  EXPECT_NE(Mix_GetChunk(musicChannel), home);

  // Effects never take the music's channel, even when all of theirs are busy.
  for (int i = 0; i < 5; ++i) {
    // Each step outlasts the clip's default interval of 0.05. Without it PlayEffect would return
    // -1, which also passes the check below while playing nothing.
    now_ += 0.1;
    EXPECT_LT(sound.PlayEffect("ALERT"), musicChannel);
  }
  EXPECT_TRUE(Mix_Playing(musicChannel));

  sound.StopMusic();
  EXPECT_EQ(sound.CurrentMusic(), "");
  EXPECT_FALSE(Mix_Playing(musicChannel));
}

TEST_F(SoundSystemTest, VolumesAreClampedAndAppliedToTheirChannelGroup) {
  SoundSystem sound = MakeSystem(2);
  ASSERT_TRUE(sound.Open());
  struct Case {
    float asked, kept;
  };
  // NaN compares false with everything, so a plain pair of comparisons could let it through; here
  // it must become zero.
  const Case cases[] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {std::nanf(""), 0.0f}, {0.3f, 0.3f}};
  for (const Case& c : cases) {
    sound.SetEffectsVolume(c.asked);
    // Music gets the complement, so a volume sent to the wrong group shows. For 0.3 the effect
    // channels hold 38 of 128 and the music channel 90.
    sound.SetMusicVolume(1.0f - c.kept);
    EXPECT_FLOAT_EQ(sound.EffectsVolume(), c.kept) << c.asked;
    // Passing -1 asks Mix_Volume for the current value without changing it.
    EXPECT_EQ(Mix_Volume(0, -1), std::lrint(c.kept * MIX_MAX_VOLUME));
    EXPECT_EQ(Mix_Volume(1, -1), std::lrint(c.kept * MIX_MAX_VOLUME));
    EXPECT_EQ(Mix_Volume(2, -1), std::lrint((1.0f - c.kept) * MIX_MAX_VOLUME)) << "the music channel";
  }
}

TEST_F(SoundSystemTest, TheGamesSoundSetLoadsAtTheDeviceRateAndPlays) {
  SoundSystem sound = MakeSystem(16);
  ASSERT_TRUE(sound.Open());
  testing::LevelLog log;
  sound.LoadClips(SWARMBREAK_CONTENT_DIR "/sounds");
  EXPECT_TRUE(log.Lines().empty());
  ASSERT_NE(sound.Clips().Find("MUSIC_BG_2"), nullptr);
  // The mixer plays raw samples at the device's rate, so a clip left at another rate would sound
  // at the wrong pitch and speed.
  EXPECT_EQ(sound.Clips().Find("MUSIC_BG_2")->sampleRate, sound.SampleRate());
  sound.PlayMusic("MUSIC_BG_2");
  EXPECT_TRUE(Mix_Playing(16));
  EXPECT_EQ(sound.PlayEffect("SOUND_PICKUP"), 0);
  EXPECT_TRUE(Mix_Playing(0));
}

TEST_F(SoundSystemTest, AnUnknownClipIsReportedOnceAndIgnored) {
  SoundSystem sound = MakeSystem(2);
  sound.Open();
  testing::LevelLog log;
  for (int i = 0; i < 3; ++i) {
    // A whole second per round rules out the minimum interval as the reason for the -1.
    now_ += 1.0;
    EXPECT_EQ(sound.PlayEffect("SKILL_NOPE"), -1);
    sound.PlayMusic("MUSIC_NOPE");
  }
  EXPECT_EQ(sound.CurrentMusic(), "");
  // Three rounds with two unknown names leave two errors, one per name, in the order the names
  // were first asked for.
  ASSERT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_NE(log.Lines()[0].second.find("SKILL_NOPE"), std::string::npos);
  EXPECT_NE(log.Lines()[1].second.find("MUSIC_NOPE"), std::string::npos);
}

}  // namespace
}  // namespace engine
