#pragma once
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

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

// How a game played in a child process by PlayKilledAtStep ended.
enum class ChildEnd { Killed, Finished, Failed };

// Plays `play` in a child process whose database connection (the one `play`
// hands to the killer it is given) is killed at `step`, and waits for it.
template <class Play>
ChildEnd PlayKilledAtStep(int step, Play play) {
  const pid_t child = fork();
  if (child < 0) return ChildEnd::Failed;
  if (child == 0) {
    KillAtStep killer{step};
    play(killer);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return ChildEnd::Killed;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return ChildEnd::Finished;
  return ChildEnd::Failed;
}

}  // namespace engine::testing
