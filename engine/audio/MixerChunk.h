#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

struct Mix_Chunk;

namespace engine {

// The device's copy of a clip: converted to the device's rate and channel
// layout and handed to the mixer. Owns both the samples and the mixer's handle.
class MixerChunk {
 public:
  MixerChunk() = default;
  MixerChunk(const AudioClip& clip, int deviceRate, uint16_t deviceFormat, int deviceChannels);
  ~MixerChunk();
  MixerChunk(MixerChunk&& other) noexcept;
  MixerChunk& operator=(MixerChunk&& other) noexcept;
  MixerChunk(const MixerChunk&) = delete;
  MixerChunk& operator=(const MixerChunk&) = delete;

  Mix_Chunk* Get() const { return chunk_; }

 private:
  void Free();

  std::vector<uint8_t> bytes_;
  Mix_Chunk* chunk_ = nullptr;
};

}  // namespace engine
