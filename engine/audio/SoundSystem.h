#pragma once
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/ChannelAllocator.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/ClipThrottle.h"
#include "engine/audio/MixerChunk.h"

namespace engine {

// Plays the game's sounds over the mixer: one-shot effects on a set of effect
// channels and one looping music track on a channel of its own, each group
// with its own volume. When no sound device opens, it says so once and goes
// on silently: every call stays valid and keeps its bookkeeping.
class SoundSystem {
 public:
  using Clock = std::function<double()>;  // seconds, for minimum intervals and channel ages

  static constexpr int kDefaultEffectChannels = 16;
  static constexpr int kDefaultSampleRate = 44100;

  explicit SoundSystem(int effectChannels = kDefaultEffectChannels, Clock clock = {});
  ~SoundSystem();
  SoundSystem(const SoundSystem&) = delete;
  SoundSystem& operator=(const SoundSystem&) = delete;

  // Opens the sound device; false when there is none (the system is then silent).
  bool Open();
  void Close();
  bool IsSilent() const { return !open_; }
  // The rate clips are best made at: the device's, or the default when silent.
  int SampleRate() const { return sampleRate_; }

  // Makes every clip described under the folder at the device's rate.
  void LoadClips(const std::filesystem::path& folder);
  void AddClip(AudioClip clip);
  const ClipLibrary& Clips() const { return library_; }

  // Plays a clip once; returns its effect channel, or -1 when the clip is
  // unknown or was played less than its minimum interval ago.
  int PlayEffect(std::string_view name);
  // Replaces the music with the clip, looping; the same clip again restarts it.
  void PlayMusic(std::string_view name);
  void StopMusic();
  const std::string& CurrentMusic() const { return currentMusic_; }

  // Volumes in [0, 1]; values outside are clamped, a value that is not a number counts as 0.
  void SetEffectsVolume(float volume);
  void SetMusicVolume(float volume);
  float EffectsVolume() const { return effectsVolume_; }
  float MusicVolume() const { return musicVolume_; }

 private:
  int MusicChannel() const { return allocator_.Count(); }
  int FindOrReport(std::string_view name);
  void BuildChunks();
  void ApplyVolumes();

  ChannelAllocator allocator_;
  ClipThrottle throttle_;
  Clock clock_;
  ClipLibrary library_;
  std::vector<MixerChunk> chunks_;  // by clip index, while the device is open
  std::set<std::string, std::less<>> reportedUnknown_;
  std::string currentMusic_;
  float effectsVolume_ = 1.0f;
  float musicVolume_ = 1.0f;
  int sampleRate_ = kDefaultSampleRate;
  uint16_t deviceFormat_ = 0;
  int deviceChannels_ = 0;
  bool open_ = false;
  bool warnedSilent_ = false;
};

}  // namespace engine
