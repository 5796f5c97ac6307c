// Makes every clip of the sound folder, reports how long that took and each
// clip's length, peak and loudness, and writes the clips as WAV files so they
// can be listened to. Built and run by tools/sound_render.sh.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/ClipLibrary.h"

namespace {

void WriteWav(const std::filesystem::path& file, const engine::AudioClip& clip) {
  const uint32_t dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
  const uint32_t rate = static_cast<uint32_t>(clip.sampleRate);
  auto u32 = [](std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  std::ofstream out(file, std::ios::binary);
  out.write("RIFF", 4);
  // The RIFF size counts only the bytes after itself: 4 for WAVE, 24 for the format chunk and 8
  // for the data chunk's head make 36, then the samples.
  u32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(out, 16);
  u16(out, 1);  // PCM
  u16(out, 1);  // mono
  u32(out, rate);
  // Bytes per second: one channel of 2-byte samples, so 44100 Hz gives 88200.
  u32(out, rate * 2);
  u16(out, 2);
  u16(out, 16);
  out.write("data", 4);
  u32(out, dataBytes);
  out.write(reinterpret_cast<const char*>(clip.samples.data()), dataBytes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SOUND_FOLDER OUTPUT_FOLDER [SAMPLE_RATE]\n", argv[0]);
    return 2;
  }
  const int rate = argc > 3 ? std::stoi(argv[3]) : 44100;
  const auto started = std::chrono::steady_clock::now();
  engine::ClipLibrary library = engine::ClipLibrary::Load(argv[1], rate);
  // Taken before the first WAV is written, so disk output does not count toward the reported time.
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();

  std::filesystem::create_directories(argv[2]);
  double audioSeconds = 0.0;
  std::printf("%-22s %8s %7s %7s\n", "clip", "seconds", "peak", "rms");
  for (const engine::AudioClip& clip : library.Clips()) {
    double sum = 0.0;
    int peak = 0;
    for (int16_t s : clip.samples) {
      // One square can reach 1073741824, so two of them would already overflow a 32-bit int; the
      // sum is kept in double.
      sum += static_cast<double>(s) * s;
      // As an int, -32768 turns into 32768, which 16 bits cannot hold; it prints as a peak of
      // 1.000.
      peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    // A clip without samples reports 0 instead of dividing by zero.
    const double rms = clip.samples.empty() ? 0.0 : std::sqrt(sum / clip.samples.size()) / 32767.0;
    std::printf("%-22s %8.3f %7.3f %7.3f\n", clip.name.c_str(), clip.Seconds(), peak / 32767.0, rms);
    audioSeconds += clip.Seconds();
    WriteWav(std::filesystem::path(argv[2]) / (clip.name + ".wav"), clip);
  }
  std::printf("%zu clips, %.1f s of sound made in %.1f ms at %d Hz\n", library.Clips().size(), audioSeconds, ms, rate);
  return 0;
}
