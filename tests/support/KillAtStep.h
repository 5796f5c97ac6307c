#pragma once
#include <signal.h>
#include <sqlite3.h>

namespace engine::testing {

// Kills the process at a given step of its work on the database: every
// statement that finishes is a step, and so is every commit about to be made.
struct KillAtStep {
  int stepsLeft;
  void Step() {
    if (--stepsLeft == 0) raise(SIGKILL);
  }
  void Watch(sqlite3* connection) {
    sqlite3_trace_v2(
        connection, SQLITE_TRACE_PROFILE,
        [](unsigned, void* self, void*, void*) {
          static_cast<KillAtStep*>(self)->Step();
          return 0;
        },
        this);
    sqlite3_commit_hook(
        connection,
        [](void* self) {
          static_cast<KillAtStep*>(self)->Step();
          return 0;
        },
        this);
  }
};

}  // namespace engine::testing
