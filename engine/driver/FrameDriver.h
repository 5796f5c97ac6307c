#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/driver/RunRecorder.h"
#include "engine/driver/RunReplay.h"
#include "engine/input/InputEvent.h"

namespace engine {

class Input;
class World;

// Plays the world one frame at a time and is the one door through which the
// outside reaches the game: elapsed real time, input events and reads of the
// real-world clock. Recording writes all three down; replaying takes them
// from the recording instead, so the same seed gives the same run.
class FrameDriver {
 public:
  explicit FrameDriver(World& world);
  ~FrameDriver();
  FrameDriver(const FrameDriver&) = delete;
  FrameDriver& operator=(const FrameDriver&) = delete;

  // The driver of the running program, or null (tests without one).
  static FrameDriver* Current();

  bool StartRecording(const std::string& path, uint64_t seed, const std::vector<std::string>& assists);
  // The recording's seed, speed and assists replace the run's; the caller
  // seeds the game's generator with replaySeed() and adds replayAssists()
  // before building the first scene.
  bool StartReplay(const std::string& path);
  bool replaying() const { return replaying_; }
  uint64_t replaySeed() const { return replay_.seed(); }
  const std::vector<std::string>& replayAssists() const { return replay_.assists(); }
  bool replayOutOfStep() const { return replay_.outOfStep(); }

  // Game time played per second of real time; above 1 a tick plays as many
  // frames of ordinary length. A speed that is not playable (see
  // RunOptions::PlayableSpeed) is refused and the speed kept.
  bool SetSpeed(double speed);
  double speed() const { return speed_; }

  // An outside event for the next frame; ignored while replaying.
  void Queue(const InputEvent& event);
  // Plays one frame of `realSeconds` (while replaying, the recorded time is
  // used instead). False once a replay has ended or gone out of step.
  bool Advance(double realSeconds);

  // A module that reads the real-world clock passes the value it read; it
  // gets back the value to use: the same one, written down when recording,
  // or the recorded one when replaying.
  int64_t PassClockRead(int64_t live);
  void RecordClockRead(int64_t value) { recorder_.ClockRead(value); }
  bool ReplayClockRead(int64_t& value) { return replay_.NextClockRead(value); }

 private:
  World& world_;
  Input& input_;
  double speed_ = 1;
  bool replaying_ = false;
  RunRecorder recorder_;
  RunReplay replay_;
  std::vector<InputEvent> queued_;
  FrameDriver* previous_ = nullptr;
};

}  // namespace engine
