#pragma once
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

// A move-only callable kept inside the object itself, never on the heap, so
// that thousands of live tweens carry their callbacks without allocating.
// A capture that does not fit is a compile error: capture less (a pointer to
// the owner instead of copies of its fields).
template <class Signature, std::size_t Capacity = 48>
class InlineFunction;

template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
 public:
  InlineFunction() = default;
  InlineFunction(std::nullptr_t) {}

  template <class F, class Fn = std::decay_t<F>,
            class = std::enable_if_t<!std::is_same_v<Fn, InlineFunction> && std::is_invocable_r_v<R, Fn&, Args...>>>
  InlineFunction(F&& f) {
    static_assert(sizeof(Fn) <= Capacity, "callback capture too large to keep inline");
    static_assert(alignof(Fn) <= alignof(std::max_align_t), "callback capture over-aligned");
    static_assert(std::is_nothrow_move_constructible_v<Fn>, "callback must move without throwing");
    ::new (static_cast<void*>(storage_)) Fn(std::forward<F>(f));
    invoke_ = [](void* self, Args&&... args) -> R {
      return (*static_cast<Fn*>(self))(std::forward<Args>(args)...);
    };
    relocate_ = [](void* from, void* to) noexcept {
      Fn* source = static_cast<Fn*>(from);
      if (to) ::new (to) Fn(std::move(*source));
      source->~Fn();
    };
  }

  InlineFunction(InlineFunction&& other) noexcept { TakeFrom(other); }
  InlineFunction& operator=(InlineFunction&& other) noexcept {
    if (this != &other) {
      Reset();
      TakeFrom(other);
    }
    return *this;
  }
  InlineFunction(const InlineFunction&) = delete;
  InlineFunction& operator=(const InlineFunction&) = delete;
  ~InlineFunction() { Reset(); }

  explicit operator bool() const { return invoke_ != nullptr; }
  R operator()(Args... args) { return invoke_(storage_, std::forward<Args>(args)...); }

  void Reset() {
    if (relocate_) relocate_(storage_, nullptr);
    invoke_ = nullptr;
    relocate_ = nullptr;
  }

 private:
  void TakeFrom(InlineFunction& other) noexcept {
    if (!other.invoke_) return;
    other.relocate_(other.storage_, storage_);
    invoke_ = other.invoke_;
    relocate_ = other.relocate_;
    other.invoke_ = nullptr;
    other.relocate_ = nullptr;
  }

  alignas(std::max_align_t) unsigned char storage_[Capacity];
  R (*invoke_)(void*, Args&&...) = nullptr;
  void (*relocate_)(void* from, void* to) noexcept = nullptr;
};

}  // namespace engine
