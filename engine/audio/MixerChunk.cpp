/*
 * Converts a clip to the device's format inside bytes_ and wraps the result in an SDL_mixer chunk
 * that points there. The chunk is made last, after the final resize, because a later reallocation
 * would leave it pointing at freed memory. An empty clip or a failed conversion leaves chunk_
 * null, and Get returns that null.
 */
#include "engine/audio/MixerChunk.h"

#include <cstring>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"

namespace engine {

MixerChunk::MixerChunk(const AudioClip& clip, int deviceRate, uint16_t deviceFormat, int deviceChannels) {
  if (clip.samples.empty()) return;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate, deviceFormat, static_cast<Uint8>(deviceChannels),
                        deviceRate) < 0) {
    Log::Error("Sound clip not converted for the device: " + clip.name + ": " + SDL_GetError());
    return;
  }
  const size_t length = clip.samples.size() * sizeof(int16_t);
  // SDL converts in place, so the buffer needs room for the largest size along the way, len_mult
  // times the source.
  bytes_.resize(length * static_cast<size_t>(cvt.len_mult));
  std::memcpy(bytes_.data(), clip.samples.data(), length);
  cvt.buf = bytes_.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    Log::Error("Sound clip not converted for the device: " + clip.name + ": " + SDL_GetError());
    bytes_.clear();
    return;
  }
  bytes_.resize(cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length);
  chunk_ = Mix_QuickLoad_RAW(bytes_.data(), static_cast<Uint32>(bytes_.size()));
}

MixerChunk::~MixerChunk() { Free(); }

// Moving the vector keeps its storage at the same address, so the chunk still points at the
// samples. Nulling the source's pointer stops its destructor from freeing the chunk a second time.
MixerChunk::MixerChunk(MixerChunk&& other) noexcept
    : bytes_(std::move(other.bytes_)), chunk_(std::exchange(other.chunk_, nullptr)) {}

MixerChunk& MixerChunk::operator=(MixerChunk&& other) noexcept {
  if (this != &other) {
    // The old chunk is freed before its samples are replaced, so it does not outlive the bytes it
    // points at.
    Free();
    bytes_ = std::move(other.bytes_);
    chunk_ = std::exchange(other.chunk_, nullptr);
  }
  return *this;
}

void MixerChunk::Free() {
  // The chunk only points at bytes_, so freeing it leaves the samples to the vector.
  if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
  chunk_ = nullptr;
}

}  // namespace engine
