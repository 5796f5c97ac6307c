#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>

namespace engine {

// A timed routine: a coroutine that waits in game time, real time, frames or
// fixed steps. Start one with Component::StartRoutine (stops with its
// component) or World::StartRoutine (runs to its end). A routine may
// co_await another Routine, which then runs as part of it.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    int slot = -1;          // the scheduler entry that drives this chain
    Handle parent;          // the routine awaiting this one, if any
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    // Frames come from a recycling allocator so steady play allocates nothing.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
  };

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Awaiting a routine runs it inside the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle caller) noexcept;
  void await_resume();

  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Identifies a started routine so it can be stopped; stale ids are ignored.
struct RoutineId {
  int slot = -1;
  uint32_t generation = 0;
};

enum class WaitKind : uint8_t { None, GameSeconds, RealSeconds, NextFrame, NextFixedStep };

struct WaitAwaiter {
  WaitKind kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits `seconds` of scaled game time (stands still while paused).
inline WaitAwaiter WaitSeconds(float seconds) { return {WaitKind::GameSeconds, seconds}; }
// Waits real milliseconds (runs on while the game is paused).
inline WaitAwaiter WaitRealMs(float ms) { return {WaitKind::RealSeconds, ms / 1000.0}; }
inline WaitAwaiter WaitRealSeconds(float seconds) { return {WaitKind::RealSeconds, seconds}; }
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0}; }
inline WaitAwaiter NextFixedStep() { return {WaitKind::NextFixedStep, 0}; }

}  // namespace engine
