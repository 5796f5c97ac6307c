/*
 * Checks that a database store keeps whole commits when its process dies without warning. A child
 * process writes to the store and counts its progress in memory shared with the parent, which
 * waits for a given count, kills the child and then opens the same folder to see what survived.
 * The parent opens its store only after the child is gone, and the shared page has to exist before
 * the fork.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/storage/SqliteStore.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

// A page both processes see: the writer reports the commits it has made.
struct Progress {
  // Raised only after Commit returns, so the database may be ahead of this number but should not
  // be behind it.
  std::atomic<int64_t> committed{0};
  std::atomic<int64_t> uncommittedWrites{0};
};

class KilledWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // MAP_SHARED keeps the page common to both processes after fork; ordinary memory would be
    // copied, and the parent would never see the child's counts.
    void* page = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(page, MAP_FAILED);
    progress_ = new (page) Progress;
  }
  void TearDown() override { munmap(progress_, sizeof(Progress)); }

  // Runs the writer in a child process; returns once `ready` holds, after
  // killing the child outright with SIGKILL.
  template <typename Writer, typename Ready>
  void RunAndKill(Writer writer, Ready ready, std::chrono::microseconds extraDelay = {}) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      writer();
      // _exit leaves out the exit handlers and static destructors the child inherited from the
      // test program.
      _exit(0);
    }
    // A writer that never gets ready is killed after 60 seconds, so the wait cannot hang the test
    // run.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!ready() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    std::this_thread::sleep_for(extraDelay);
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, and with it its file locks, before the caller opens
    // the database.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself instead of being killed";
  }

  test::TempFolder folder_;
  Progress* progress_ = nullptr;
};

TEST_F(KilledWriterTest, KillDuringTheSecondTransactionLeavesExactlyTheFirstCommit) {
  auto writer = [this] {
    SqliteStore store(folder_.Path());
    for (int i = 0; i < 100; ++i) store.SetInt("k" + std::to_string(i), 1);
    store.SetText("note", "first");
    store.Commit();
    progress_->committed = 1;
    for (int64_t n = 0;; ++n) {
      store.SetInt("k" + std::to_string(n % 100), 2);
      store.SetText("extra" + std::to_string(n), "second");
      store.DeleteKey("note");
      progress_->uncommittedWrites = n;
    }
  };
  // The counter moves only after the first commit, so 20000 means that commit is done and about
  // 60000 later changes, three per pass, are pending.
  RunAndKill(writer, [this] { return progress_->uncommittedWrites >= 20000; });

  SqliteStore store(folder_.Path());
  for (int i = 0; i < 100; ++i) EXPECT_EQ(store.GetInt("k" + std::to_string(i)), 1) << i;
  EXPECT_EQ(store.GetText("note"), "first");
  EXPECT_FALSE(store.HasKey("extra0"));
}

TEST_F(KilledWriterTest, KillAtAnyMomentLeavesOneWholeCommit) {
  constexpr int kKeys = 300;
  for (int round = 0; round < 6; ++round) {
    // Reset before the fork, or the last round's count would satisfy the wait at once.
    progress_->committed = 0;
    auto writer = [this] {
      SqliteStore store(folder_.Path());
      // The folder is kept between rounds, so the writer resumes from the generation that survived
      // the last kill.
      for (int64_t generation = store.GetInt("generation") + 1;; ++generation) {
        for (int i = 0; i < kKeys; ++i) store.SetText("k" + std::to_string(i), std::to_string(generation));
        store.SetInt("generation", generation);
        store.Commit();
        progress_->committed = generation;
      }
    };
    int64_t seen = 0;
    // The extra delay grows from 0 to 1985 microseconds over the six rounds, moving the kill to
    // different points of the writer's loop.
    RunAndKill(
        writer, [&] { return (seen = progress_->committed) >= 3; },
        std::chrono::microseconds(397 * round));

    SqliteStore store(folder_.Path());
    int64_t generation = store.GetInt("generation");
    // The writer runs on after `seen` is read, so the file may hold a later generation, but not an
    // earlier one.
    EXPECT_GE(generation, seen);
    for (int i = 0; i < kKeys; ++i)
      ASSERT_EQ(store.GetText("k" + std::to_string(i)), std::to_string(generation)) << "round " << round << " key " << i;
  }
}

}  // namespace
}  // namespace engine
