/*
 * Empties the queue before running its notices.
 */
#include "engine/platform/CallbackQueue.h"

namespace engine {

void CallbackQueue::Deliver() {
  std::vector<std::function<void()>> due;
  // A notice may post while the loop runs; the swap keeps that from growing the vector being
  // walked.
  due.swap(pending_);
  for (auto& notice : due) notice();
}

}  // namespace engine
