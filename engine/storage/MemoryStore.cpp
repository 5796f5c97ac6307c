/*
 * Keeps pending changes in a map layered over the committed one. Write and Erase touch only the
 * upper layer, Read looks there first, and Commit folds it down.
 */
#include "engine/storage/MemoryStore.h"

namespace engine {

bool MemoryStore::Commit() {
  for (auto& [key, value] : uncommitted_) {
    if (value)
      committed_.insert_or_assign(key, std::move(*value));
    else
      committed_.erase(key);
  }
  uncommitted_.clear();
  return true;
}

void MemoryStore::DiscardUncommitted() { uncommitted_.clear(); }

std::optional<StoredValue> MemoryStore::Read(std::string_view key) const {
  // A pending delete is found here and returns nothing, which hides the committed value still
  // below it.
  if (auto pending = uncommitted_.find(key); pending != uncommitted_.end()) return pending->second;
  if (auto stored = committed_.find(key); stored != committed_.end()) return stored->second;
  return std::nullopt;
}

void MemoryStore::Write(std::string_view key, StoredValue value) {
  uncommitted_.insert_or_assign(std::string(key), std::move(value));
}

void MemoryStore::Erase(std::string_view key) { uncommitted_.insert_or_assign(std::string(key), std::nullopt); }

}  // namespace engine
