/*
 * Keeps one slot per started routine and resumes its innermost coroutine, the leaf, when the wait
 * is over. Start runs a routine to its first wait; there Suspend records the leaf and what it
 * waits for, and a later ResumeDue finds it due and calls Resume. Release frees slots for reuse,
 * and a generation number tells a slot's present routine from earlier ones. Resuming can start
 * other routines and so move the slot vector, which is why references to slots are not kept across
 * it.
 */
#include "engine/core/RoutineScheduler.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

RoutineScheduler& RoutineScheduler::Current() { return World::Current().routines(); }

RoutineScheduler::~RoutineScheduler() {
  for (auto& s : slots_)
    if (s.inUse && s.root) s.root.destroy();
}

RoutineId RoutineScheduler::Start(Routine routine, Component* owner) {
  Routine::Handle root = routine.Release();
  if (!root) return {};
  int index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<int>(slots_.size());
    slots_.emplace_back();
  }
  Slot& s = slots_[index];
  s.root = s.leaf = root;
  s.owner = owner;
  s.kind = WaitKind::None;
  s.inUse = true;
  s.running = false;
  s.stopRequested = false;
  s.prevOwned = -1;
  s.nextOwned = -1;
  root.promise().slot = index;
  if (owner) {
    s.nextOwned = owner->firstRoutine_;
    if (s.nextOwned >= 0) slots_[s.nextOwned].prevOwned = index;
    owner->firstRoutine_ = index;
  }
  ++live_;
  // Taken before Resume, which may finish the routine and free its slot; the id returned is then
  // already stale.
  RoutineId id{index, s.generation};
  Resume(index);
  return id;
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  if (id.slot < 0 || id.slot >= static_cast<int>(slots_.size())) return false;
  const Slot& s = slots_[id.slot];
  return s.inUse && s.generation == id.generation && !s.stopRequested;
}

void RoutineScheduler::Stop(RoutineId id) {
  if (!IsRunning(id)) return;
  Release(id.slot);
}

// Ends even when an owned routine is running, because Release unlinks it from the owner before
// putting off the rest.
void RoutineScheduler::StopOwnedBy(Component& owner) {
  while (owner.firstRoutine_ >= 0) Release(owner.firstRoutine_);
}

void RoutineScheduler::Suspend(int slot, Routine::Handle leaf, WaitKind kind, double seconds) {
  if (slot < 0 || slot >= static_cast<int>(slots_.size())) return;
  Slot& s = slots_[slot];
  const auto& clock = world_.clock();
  s.leaf = leaf;
  s.kind = kind;
  // Records the pass in which the wait began. A wait begun in pass 5 is not due until ResumeDue
  // has moved the counter to 6, so even a wait of 0 seconds cannot resume twice in one pass.
  s.pass = kind == WaitKind::NextFixedStep ? fixedPass_ : pass_;
  if (kind == WaitKind::GameSeconds) s.until = clock.time + seconds;
  if (kind == WaitKind::RealSeconds) s.until = clock.unscaledTime + seconds;
}

bool RoutineScheduler::Due(const Slot& s, bool fixedPhase) const {
  if (!s.inUse || s.running || s.stopRequested) return false;
  if (fixedPhase) return s.kind == WaitKind::NextFixedStep && s.pass < fixedPass_;
  if (s.pass >= pass_) return false;  // every wait lasts at least until the next pass
  const auto& clock = world_.clock();
  switch (s.kind) {
    case WaitKind::GameSeconds: return clock.time >= s.until;
    case WaitKind::RealSeconds: return clock.unscaledTime >= s.until;
    case WaitKind::NextFrame: return true;
    default: return false;
  }
}

void RoutineScheduler::ResumeDue(bool fixedPhase) {
  if (fixedPhase)
    ++fixedPass_;
  else
    ++pass_;
  // Routines started during this pass already ran to their first wait.
  const int count = static_cast<int>(slots_.size());
  for (int i = 0; i < count; ++i)
    if (Due(slots_[i], fixedPhase)) Resume(i);
}

void RoutineScheduler::Resume(int index) {
  slots_[index].running = true;
  // Cleared so that only a new call to Suspend can make this slot due again.
  slots_[index].kind = WaitKind::None;
  slots_[index].leaf.resume();
  // The routine may have started others: the slot vector can have moved.
  Slot& s = slots_[index];
  s.running = false;
  // Checked before stopRequested, so an error is logged even if the routine was also told to stop.
  if (s.root.done()) {
    if (std::exception_ptr error = s.root.promise().error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        Log::Error(std::string("Routine ended by an error: ") + e.what());
      } catch (...) {
        Log::Error("Routine ended by an unknown error");
      }
    }
    Release(index);
  } else if (s.stopRequested) {
    Release(index);
  }
}

void RoutineScheduler::Unlink(int index) {
  Slot& s = slots_[index];
  if (!s.owner) return;
  if (s.prevOwned >= 0)
    slots_[s.prevOwned].nextOwned = s.nextOwned;
  else
    s.owner->firstRoutine_ = s.nextOwned;
  if (s.nextOwned >= 0) slots_[s.nextOwned].prevOwned = s.prevOwned;
  s.owner = nullptr;
  s.prevOwned = s.nextOwned = -1;
}

void RoutineScheduler::Release(int index) {
  Unlink(index);
  Slot& s = slots_[index];
  // A running coroutine must not be destroyed, so Resume calls Release again once control is back.
  if (s.running) {
    // It is on the stack right now: finish the job once it suspends.
    s.stopRequested = true;
    return;
  }
  Routine::Handle root = s.root;
  Slot fresh;
  // Makes ids handed out for the old routine fail in IsRunning.
  fresh.generation = s.generation + 1;
  s = fresh;
  free_.push_back(index);
  --live_;
  // Comes last, with the slot already reset: destroying the frame runs the destructors of its
  // locals, which may call back into the scheduler.
  if (root) root.destroy();
}

}  // namespace engine
