#include "engine/core/JobSystem.h"

#include <algorithm>

namespace engine {
namespace {

// Rounds of checking for a new job before a worker sleeps: a few tens of
// microseconds, about the gap between the jobs of one physics step.
constexpr int kSpinsBeforeSleep = 4000;

// Set while this thread runs a chunk, so that a job started from inside one
// runs in order on this thread rather than waiting on the crew it is part of.
thread_local bool tInsideChunk = false;

void Relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

// Waits for the last chunks of a job, which are short; should the thread
// running one lose its core, this one hands its own over meanwhile.
template <class Done>
void WaitBriefly(Done done) {
  for (int spin = 0; !done(); ++spin) {
    if (spin < kSpinsBeforeSleep)
      Relax();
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
  if (sleepers_.load() > 0) {
    // Taken so that a worker about to sleep either sees the new job or is
    // already waiting when told.
    { std::lock_guard lock(mutex_); }
    wake_.notify_all();
  }
  TakeChunks();
  // The chunks left are running on workers; they are short.
  WaitBriefly([&] { return finishedChunks_.load(std::memory_order_acquire) == chunks; });
  open_.store(false);
  // A worker that joined late may still be looking for a chunk; the job's
  // context lives on the caller's stack, so wait until it has let go.
  WaitBriefly([&] { return joined_.load() == 0; });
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

bool JobSystem::WaitForJob(uint64_t seen) {
  for (int spin = 0; spin < kSpinsBeforeSleep; ++spin) {
    if (generation_.load(std::memory_order_acquire) != seen) return true;
    Relax();
  }
  std::unique_lock lock(mutex_);
  sleepers_.fetch_add(1);
  wake_.wait(lock, [&] { return stopping_ || generation_.load() != seen; });
  sleepers_.fetch_sub(1);
  return !stopping_;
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
