/*
 * Runs parallel loops on crews of different sizes, including one with no workers, and checks that
 * the result does not depend on the crew. The chunk callbacks write to slots of their own or to
 * atomics, and the calling thread reads them after ParallelFor has returned. Further tests cover
 * exceptions, nested loops and shutdown, where the crew's destructor at the end of a scope is part
 * of what is tested.
 */
#include "engine/core/JobSystem.h"

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Sums of floats depend on their order: per chunk, then merged in chunk
// order, they must come out the same to the bit on any number of threads.
struct ChunkedSum {
  std::vector<float> perChunk;
  std::vector<int> visits;
  std::vector<std::pair<size_t, size_t>> borders;
  float total = 0;
};

ChunkedSum SumOnCrew(int workers, size_t count, size_t chunkSize) {
  engine::JobSystem jobs(workers);
  ChunkedSum out;
  out.perChunk.assign(engine::JobSystem::ChunkCount(count, chunkSize), 0.0f);
  out.borders.assign(out.perChunk.size(), {0, 0});
  // Atomic counters make an index handed out twice show as 2 instead of a data race. The vector
  // gets its full size here because atomics can be neither copied nor moved.
  std::vector<std::atomic<int>> visits(count);
  jobs.ParallelFor(count, chunkSize, [&](size_t chunk, size_t begin, size_t end) {
    float sum = 0;
    for (size_t i = begin; i < end; ++i) {
      // The terms shrink from 1 towards zero, so adding them in another order would round
      // differently.
      sum += 1.0f / static_cast<float>(i + 1);
      visits[i].fetch_add(1);
    }
    out.perChunk[chunk] = sum;
    out.borders[chunk] = {begin, end};
  });
  // Merging goes by chunk index, not by which chunk finished first, which keeps the rounding the
  // same on every crew.
  for (float s : out.perChunk) out.total += s;
  for (auto& v : visits) out.visits.push_back(v.load());
  return out;
}

TEST(JobSystemTest, ChunksAndTheirMergedResultDoNotDependOnTheCrew) {
  struct Case {
    size_t count, chunkSize;
  };
  // 10'000 by 256 makes 39 full chunks and a last one of 16; 7 by 2 ends with a chunk of one. A
  // chunk size of 0 must still cover its 100 items exactly once.
  for (const Case c : {Case{10'000, 256}, Case{1, 64}, Case{1000, 1000}, Case{7, 2}, Case{100, 0}}) {
    const ChunkedSum alone = SumOnCrew(0, c.count, c.chunkSize);
    EXPECT_EQ(alone.visits, std::vector<int>(c.count, 1)) << c.count << "/" << c.chunkSize;
    EXPECT_EQ(alone.borders.back().second, c.count);
    for (int workers : {1, 3}) {
      const ChunkedSum crew = SumOnCrew(workers, c.count, c.chunkSize);
      EXPECT_EQ(crew.visits, alone.visits) << workers;
      EXPECT_EQ(crew.borders, alone.borders) << workers;
      // Comparing the bits allows no tolerance, unlike a float comparison with a margin.
      EXPECT_EQ(std::bit_cast<uint32_t>(crew.total), std::bit_cast<uint32_t>(alone.total)) << workers;
    }
  }
}

TEST(JobSystemTest, AnEmptyRangeRunsNothing) {
  for (int workers : {0, 2}) {
    engine::JobSystem jobs(workers);
    int calls = 0;
    jobs.ParallelFor(0, 16, [&](size_t, size_t, size_t) { ++calls; });
    EXPECT_EQ(calls, 0);
  }
}

TEST(JobSystemTest, AThrowingChunkReachesTheCallerAndTheCrewWorksOn) {
  for (int workers : {0, 3}) {
    engine::JobSystem jobs(workers);
    EXPECT_THROW(jobs.ParallelFor(1000, 10,
                                  [](size_t chunk, size_t, size_t) {
                                    // Chunk 37 covers items 370 to 379, well inside the range, so
                                    // other chunks may be running when it throws.
                                    if (chunk == 37) throw std::runtime_error("chunk 37");
                                  }),
                 std::runtime_error);
    // The same crew is used again: 100 chunks of 10 must add up to 1000, which fails if the
    // exception left a worker or a job state behind.
    std::atomic<size_t> items{0};
    jobs.ParallelFor(1000, 10, [&](size_t, size_t begin, size_t end) { items += end - begin; });
    EXPECT_EQ(items.load(), 1000u) << workers;
  }
}

TEST(JobSystemTest, AJobStartedInsideAChunkRunsInOrderOnItsThread) {
  engine::JobSystem jobs(3);
  std::vector<std::vector<size_t>> order(8);
  jobs.ParallelFor(8, 1, [&](size_t chunk, size_t, size_t) {
    // The inner loop stays on the thread of its outer chunk, so push_back on that chunk's own
    // vector needs no lock.
    jobs.ParallelFor(5, 1, [&](size_t inner, size_t, size_t) { order[chunk].push_back(inner); });
  });
  for (const auto& inner : order) EXPECT_EQ(inner, (std::vector<size_t>{0, 1, 2, 3, 4}));
}

TEST(JobSystemTest, ShutsDownWhetherItsWorkersSleepSpinOrNeverWorked) {
  // Each crew ends at a different point in its workers' wait; a hang here
  // is the failure.
  for (int round = 0; round < 20; ++round) {
    engine::JobSystem idle(3);
    // Destroyed before the idle crew, right after its job, when its workers may not have gone to
    // sleep yet.
    engine::JobSystem justWorked(3);
    std::atomic<int> chunks{0};
    justWorked.ParallelFor(64, 1, [&](size_t, size_t, size_t) { ++chunks; });
    EXPECT_EQ(chunks.load(), 64);
  }
  // Asleep, told a job comes, then given one; and told, then shut down.
  engine::JobSystem slept(2);
  // The pause gives the workers time to fall asleep, so that Prepare has somebody to wake.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  slept.Prepare();
  std::atomic<int> chunks{0};
  slept.ParallelFor(64, 1, [&](size_t, size_t, size_t) { ++chunks; });
  EXPECT_EQ(chunks.load(), 64);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // No job follows this one; the crew is destroyed at the end of the scope while its workers
  // expect work.
  slept.Prepare();
}

}  // namespace
