#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class World;

// Drives every started routine: resumes each one when its wait is over, keeps
// the routines a component owns in a list so they stop with it, and ends a
// routine that throws (logging why) without disturbing the others.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(World& world) : world_(world) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineId Start(Routine routine, Component* owner);
  void Stop(RoutineId id);
  void StopOwnedBy(Component& owner);
  bool IsRunning(RoutineId id) const;
  int liveCount() const { return live_; }

  // Called by the waits when a routine suspends.
  void Suspend(int slot, Routine::Handle leaf, WaitKind kind, double seconds);
  // Resumes the routines whose waits are over. In the fixed phase only those
  // waiting for the next fixed step are considered.
  void ResumeDue(bool fixedPhase);

  static RoutineScheduler& Current();

 private:
  struct Slot {
    Routine::Handle root;
    Routine::Handle leaf;
    Component* owner = nullptr;
    double until = 0;
    uint64_t pass = 0;
    int prevOwned = -1, nextOwned = -1;
    uint32_t generation = 0;
    WaitKind kind = WaitKind::None;
    bool inUse = false;
    bool running = false;
    bool stopRequested = false;
  };
  bool Due(const Slot& s, bool fixedPhase) const;
  void Resume(int index);
  void Release(int index);
  void Unlink(int index);

  World& world_;
  std::vector<Slot> slots_;
  std::vector<int> free_;
  uint64_t pass_ = 1;
  uint64_t fixedPass_ = 1;
  int live_ = 0;
};

}  // namespace engine
