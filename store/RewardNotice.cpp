#include "store/RewardNotice.h"

#include <algorithm>

namespace swarmbreak {

void RewardNotice::Add(const void* owner, Handler handler) { listeners_.push_back({owner, std::move(handler)}); }

void RewardNotice::Remove(const void* owner) {
  std::erase_if(listeners_, [owner](const Listener& l) { return l.owner == owner; });
}

void RewardNotice::operator()(int id) const {
  // A copy, so that a listener closing its screen (and leaving) mid-notice
  // does not pull the list out from under the others.
  const std::vector<Listener> listeners = listeners_;
  for (const Listener& l : listeners) {
    const bool stillListening = std::any_of(listeners_.begin(), listeners_.end(),
                                            [&](const Listener& now) { return now.owner == l.owner; });
    if (stillListening) l.handler(id);
  }
}

}  // namespace swarmbreak
