/*
 * Passes control along a chain of routines: awaiting one starts it in place of its caller, and its
 * end resumes that caller.
 */
#include "engine/core/Routine.h"

#include "engine/core/FrameAllocator.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

void* Routine::promise_type::operator new(std::size_t size) { return FrameAllocator::Allocate(size); }

void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept { FrameAllocator::Free(p, size); }

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  if (Handle parent = h.promise().parent) return parent;
  // The root has no parent, so control returns to the scheduler's Resume.
  return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
  handle_.promise().parent = caller;
  // The child shares the caller's slot, so a wait deep in the chain suspends the entry driving all
  // of it.
  handle_.promise().slot = caller.promise().slot;
  return handle_;
}

void Routine::await_resume() {
  // An error kept in the child's promise surfaces here, inside the awaiting routine.
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void WaitAwaiter::await_suspend(Routine::Handle h) const {
  RoutineScheduler::Current().Suspend(h.promise().slot, h, kind, seconds);
}

}  // namespace engine
