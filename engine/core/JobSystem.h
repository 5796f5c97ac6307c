#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

// A fixed crew of worker threads, made once, that the caller joins to run
// the chunks of an index range side by side. Chunk borders depend only on
// the range and the chunk size, never on how many threads there are, so work
// that writes one output per chunk and merges them in chunk order gives the
// same result on any number of threads. With no workers every chunk runs on
// the calling thread, in order.
//
// Between jobs the workers spin for a short while (jobs of a step come
// close together), then sleep until the next one or until told one is
// coming (Prepare): an idle game does not keep a phone's cores awake, and a
// step does not wait on workers waking from sleep. A call allocates
// nothing; the chunk function is called by reference, not copied.
//
// One thread hands out jobs at a time. A job started from inside a chunk
// runs on the thread that started it, in order.
class JobSystem {
 public:
  explicit JobSystem(int workers);
  ~JobSystem();
  JobSystem(const JobSystem&) = delete;
  JobSystem& operator=(const JobSystem&) = delete;

  int workerCount() const { return static_cast<int>(workers_.size()); }

  // Tells sleeping workers that jobs come shortly, so that they are awake
  // and looking by then: waking takes longer than a short job.
  void Prepare();

  // Calls f(chunk, begin, end) for every chunk [begin, end) of [0, count),
  // each `chunkSize` items long (the last may be shorter; 0 counts as 1),
  // on the workers and the calling thread, and returns when all have run. A chunk that
  // throws stops the chunks not yet started; the exception (one of them,
  // when several throw) is rethrown here once the others have finished.
  template <class F>
  void ParallelFor(size_t count, size_t chunkSize, F&& f) {
    Run(count, chunkSize, &f, [](void* context, size_t chunk, size_t begin, size_t end) {
      (*static_cast<std::remove_reference_t<F>*>(context))(chunk, begin, end);
    });
  }

  // The number of chunks ParallelFor makes of `count` items.
  static size_t ChunkCount(size_t count, size_t chunkSize) {
    chunkSize = chunkSize ? chunkSize : 1;
    return (count + chunkSize - 1) / chunkSize;
  }

 private:
  using ChunkFunction = void (*)(void* context, size_t chunk, size_t begin, size_t end);

  void Run(size_t count, size_t chunkSize, void* context, ChunkFunction function);
  void RunInOrder(size_t count, size_t chunkSize, void* context, ChunkFunction function);
  // Takes and runs chunks of the current job until none is left.
  void TakeChunks();
  void WorkerLoop();
  // Waits for a job newer than `seen`; false when shutting down.
  bool WaitForJob(uint64_t seen);
  void WakeSleepers();

  // Handing out a job takes no lock: the caller writes the job, opens it and
  // moves `generation_` on; a worker counts itself in `joined_` and then
  // checks that the job is still open, while the caller, closing it, waits
  // for `joined_` to drop to 0. The lock is only for sleeping and errors.
  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;  // under mutex_
  std::atomic<int> sleepers_{0};
  std::atomic<uint64_t> prepared_{0};  // moves on with every Prepare
  std::atomic<bool> open_{false};  // workers may join the current job
  std::atomic<uint64_t> generation_{0};
  // The current job: written before it is opened, read by the workers that
  // joined it.
  void* context_ = nullptr;
  ChunkFunction function_ = nullptr;
  size_t count_ = 0, chunkSize_ = 0, chunks_ = 0;
  // Each counted on by every chunk, so each in a cache line of its own,
  // apart from the job that every chunk reads.
  alignas(64) std::atomic<size_t> nextChunk_{0};
  alignas(64) std::atomic<size_t> finishedChunks_{0};
  std::atomic<int> joined_{0};  // workers inside the current job
  std::atomic<bool> failed_{false};
  std::exception_ptr error_;  // under mutex_
};

}  // namespace engine
