#pragma once

#include "engine/storage/MemoryStore.h"

namespace swarmbreak::testing {

// A store in memory that counts its commits: each save of the profile commits once.
class CountingStore : public engine::MemoryStore {
 public:
  bool Commit() override {
    ++commits;
    return MemoryStore::Commit();
  }
  int commits = 0;
};

}  // namespace swarmbreak::testing
