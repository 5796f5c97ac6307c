#pragma once
#include <csignal>

namespace engine {

// While it lives, SIGINT and SIGTERM ask the run to end after its frame, the
// way closing the window does, so the profile is saved as on any quit rather
// than lost with a killed process. A signal the program was started with
// ignored (a background job's SIGINT) stays ignored.
class QuitSignals {
 public:
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  static bool Received();

 private:
  struct sigaction previousInterrupt_ {};
  struct sigaction previousTerminate_ {};
};

}  // namespace engine
