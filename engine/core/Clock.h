#pragma once
#include <cstdint>

namespace engine {

// The world's clocks. `time` is scaled game time since launch; the unscaled
// values follow real elapsed time and run on while the game is paused.
struct Clock {
  double time = 0;
  double unscaledTime = 0;
  double fixedTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  // A long hitch is played as at most this much game time.
  float maximumDeltaTime = 1.0f / 3.0f;
  int64_t frameCount = 0;
  bool inFixedStep = false;
  double fixedAccumulator = 0;
};

// Read access to the current world's clock in the words the game uses.
// Inside FixedUpdate, deltaTime is the fixed step.
class Time {
 public:
  static float time();
  static float deltaTime();
  static float unscaledTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float fixedTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static int64_t frameCount();
};

}  // namespace engine
