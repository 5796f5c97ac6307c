#include "engine/core/JobSystem.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

// How long a worker looks for a new job before it sleeps: longer than the
// gaps between the jobs of one physics step, far shorter than a frame.
constexpr auto kSpinBeforeSleep = std::chrono::microseconds(500);
// Rounds of waiting on the last chunks before handing the core over.
constexpr int kSpinsBeforeYield = 4000;

// Set while this thread runs a chunk, so that a job started from inside one
// runs in order on this thread rather than waiting on the crew it is part of.
thread_local bool tInsideChunk = false;

void RelaxWhileWaiting() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

// Waits for the last chunks of a job, which are short; should the thread
// running one lose its core, this one hands its own over meanwhile.
template <class Done>
void WaitForOthers(Done done) {
  for (int spin = 0; !done(); ++spin) {
    if (spin < kSpinsBeforeYield)
      RelaxWhileWaiting();
    else
      std::this_thread::yield();
  }
}

}  // namespace

JobSystem::JobSystem(int workers) {
  workers_.reserve(workers > 0 ? static_cast<size_t>(workers) : 0);
  for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

JobSystem::~JobSystem() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : workers_) t.join();
}

void JobSystem::RunInOrder(size_t count, size_t chunkSize, void* context, ChunkFunction function) {
  for (size_t chunk = 0, begin = 0; begin < count; ++chunk, begin += chunkSize)
    function(context, chunk, begin, std::min(count, begin + chunkSize));
}

void JobSystem::Run(size_t count, size_t chunkSize, void* context, ChunkFunction function) {
  chunkSize = std::max<size_t>(chunkSize, 1);
  const size_t chunks = ChunkCount(count, chunkSize);
  if (chunks == 0) return;
  if (workers_.empty() || chunks == 1 || tInsideChunk) {
    RunInOrder(count, chunkSize, context, function);
    return;
  }
  // No worker is inside a job now: the last one waited for them to leave.
  context_ = context;
  function_ = function;
  count_ = count;
  chunkSize_ = chunkSize;
  chunks_ = chunks;
  nextChunk_.store(0, std::memory_order_relaxed);
  finishedChunks_.store(0, std::memory_order_relaxed);
  failed_.store(false, std::memory_order_relaxed);
  open_.store(true);
  generation_.fetch_add(1);
  WakeSleepers();
  TakeChunks();
  // The chunks left are running on workers; they are short.
  WaitForOthers([&] { return finishedChunks_.load(std::memory_order_acquire) == chunks; });
  open_.store(false);
  // A worker that joined late may still be looking for a chunk; the job's
  // context lives on the caller's stack, so wait until it has let go.
  WaitForOthers([&] { return joined_.load() == 0; });
  if (failed_.load(std::memory_order_relaxed)) {
    std::exception_ptr error;
    {
      std::lock_guard lock(mutex_);
      error.swap(error_);
    }
    std::rethrow_exception(error);
  }
}

void JobSystem::TakeChunks() {
  tInsideChunk = true;
  for (;;) {
    const size_t chunk = nextChunk_.fetch_add(1, std::memory_order_relaxed);
    if (chunk >= chunks_) break;
    if (!failed_.load(std::memory_order_relaxed)) {
      const size_t begin = chunk * chunkSize_;
      try {
        function_(context_, chunk, begin, std::min(count_, begin + chunkSize_));
      } catch (...) {
        std::lock_guard lock(mutex_);
        if (!error_) error_ = std::current_exception();
        failed_.store(true, std::memory_order_relaxed);
      }
    }
    finishedChunks_.fetch_add(1, std::memory_order_acq_rel);
  }
  tInsideChunk = false;
}

void JobSystem::WakeSleepers() {
  if (sleepers_.load() == 0) return;
  // Taken so that a worker about to sleep either sees what changed or is
  // already waiting when told.
  { std::lock_guard lock(mutex_); }
  wake_.notify_all();
}

void JobSystem::Prepare() {
  prepared_.fetch_add(1);
  WakeSleepers();
}

bool JobSystem::WaitForJob(uint64_t seen) {
  for (;;) {
    const auto until = std::chrono::steady_clock::now() + kSpinBeforeSleep;
    do {
      for (int spin = 0; spin < 64; ++spin) {
        if (generation_.load(std::memory_order_acquire) != seen) return true;
        RelaxWhileWaiting();
      }
    } while (std::chrono::steady_clock::now() < until);
    std::unique_lock lock(mutex_);
    if (stopping_) return false;
    const uint64_t prepared = prepared_.load();
    sleepers_.fetch_add(1);
    wake_.wait(lock, [&] { return stopping_ || generation_.load() != seen || prepared_.load() != prepared; });
    sleepers_.fetch_sub(1);
    if (stopping_) return false;
    if (generation_.load() != seen) return true;
    // Told that jobs are coming: look for them a while again.
  }
}

void JobSystem::WorkerLoop() {
  uint64_t seen = 0;
  for (;;) {
    if (!WaitForJob(seen)) return;
    seen = generation_.load();
    joined_.fetch_add(1);
    // Closed meanwhile: the job is over, wait for the next one.
    if (open_.load()) TakeChunks();
    joined_.fetch_sub(1);
  }
}

}  // namespace engine
