/*
 * Plays clips by name through SDL_mixer and keeps its state usable without a device. Clips go into
 * the library, and BuildChunks turns them into device-format chunks at the same indices, so one
 * index serves the library, the throttle and the chunks. Chunks exist only while the device is
 * open; opening it or adding clips rebuilds them all, so clips may come before or after Open.
 */
#include "engine/audio/SoundSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"

namespace engine {
namespace {
double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// NaN needs its own test: it fails both comparisons in clamp and would come out unchanged.
float ClampVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

// Maps [0, 1] onto the mixer's 0 to 128, so 0.5 gives 64.
int MixerVolume(float volume) { return static_cast<int>(std::lrint(volume * MIX_MAX_VOLUME)); }
}  // namespace

SoundSystem::SoundSystem(int effectChannels, Clock clock)
    : allocator_(effectChannels), clock_(clock ? std::move(clock) : Clock(SteadySeconds)) {}

SoundSystem::~SoundSystem() { Close(); }

bool SoundSystem::Open() {
  if (open_) return true;
  std::string failure;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    failure = SDL_GetError();
  } else if (Mix_OpenAudio(kDefaultSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    failure = Mix_GetError();
    // Undone here because Close returns early while open_ is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (!failure.empty()) {
    if (!warnedSilent_) Log::Warning("No sound device, playing silently: " + failure);
    warnedSilent_ = true;
    return false;
  }
  int frequency = 0;
  int channels = 0;
  // The device may have opened with other settings than those asked for, and chunks must match the
  // real ones.
  Mix_QuerySpec(&frequency, &deviceFormat_, &channels);
  sampleRate_ = frequency;
  deviceChannels_ = channels;
  // One channel more than the effects use: with 16 effect channels, 0 to 15 are effects and 16 is
  // the music.
  Mix_AllocateChannels(allocator_.Count() + 1);
  open_ = true;
  BuildChunks();
  ApplyVolumes();
  return true;
}

void SoundSystem::Close() {
  if (!open_) return;
  // Playback stops before the chunks go, since the mixer reads from them. currentMusic_ is kept,
  // so a later Open starts that track again.
  Mix_HaltChannel(-1);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  allocator_.ReleaseAll();
  open_ = false;
}

void SoundSystem::LoadClips(const std::filesystem::path& folder) {
  library_.LoadFolder(folder, sampleRate_);
  BuildChunks();
}

void SoundSystem::AddClip(AudioClip clip) {
  library_.Add(std::move(clip));
  BuildChunks();
}

void SoundSystem::BuildChunks() {
  if (!open_) return;
  // Chunks may be playing; a rebuilt list must not free one under the mixer.
  Mix_HaltChannel(-1);
  allocator_.ReleaseAll();
  chunks_.clear();
  for (const AudioClip& clip : library_.Clips())
    chunks_.emplace_back(clip, sampleRate_, deviceFormat_, deviceChannels_);
  // Halting also cut the music, so it starts again from its beginning. This is also how a track
  // chosen while silent begins once the device opens.
  if (!currentMusic_.empty()) {
    int music = library_.IndexOf(currentMusic_);
    if (music >= 0 && chunks_[music].Get() != nullptr) Mix_PlayChannel(MusicChannel(), chunks_[music].Get(), -1);
  }
}

int SoundSystem::FindOrReport(std::string_view name) {
  int index = library_.IndexOf(name);
  // insert reports true only for a new name, so a missing clip requested every frame is logged
  // once.
  if (index < 0 && reportedUnknown_.insert(std::string(name)).second)
    Log::Error("Sound clip not found: " + std::string(name));
  return index;
}

int SoundSystem::PlayEffect(std::string_view name) {
  int index = FindOrReport(name);
  if (index < 0) return -1;
  const AudioClip& clip = library_.Clips()[index];
  const double now = clock_();
  // Checked before Claim, so a refused play takes no channel from a sounding effect.
  if (!throttle_.Allow(index, now, clip.minInterval)) return -1;
  // Claimed even while silent, so callers get a channel number with or without a device.
  int channel = allocator_.Claim(now, clip.Seconds());
  if (open_ && chunks_[index].Get() != nullptr) Mix_PlayChannel(channel, chunks_[index].Get(), 0);
  return channel;
}

void SoundSystem::PlayMusic(std::string_view name) {
  int index = FindOrReport(name);
  if (index < 0) return;
  currentMusic_ = std::string(name);
  if (!open_) return;
  Mix_HaltChannel(MusicChannel());
  if (chunks_[index].Get() != nullptr) Mix_PlayChannel(MusicChannel(), chunks_[index].Get(), -1);
}

void SoundSystem::StopMusic() {
  currentMusic_.clear();
  if (open_) Mix_HaltChannel(MusicChannel());
}

void SoundSystem::SetEffectsVolume(float volume) {
  effectsVolume_ = ClampVolume(volume);
  ApplyVolumes();
}

void SoundSystem::SetMusicVolume(float volume) {
  musicVolume_ = ClampVolume(volume);
  ApplyVolumes();
}

void SoundSystem::ApplyVolumes() {
  if (!open_) return;
  for (int channel = 0; channel < allocator_.Count(); ++channel) Mix_Volume(channel, MixerVolume(effectsVolume_));
  Mix_Volume(MusicChannel(), MixerVolume(musicVolume_));
}

}  // namespace engine
