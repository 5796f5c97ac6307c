#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/storage/KeyValueStore.h"

namespace engine {

// The store kept in memory, for tests: the same commit and discard rules as
// the database, with nothing reaching the disk.
class MemoryStore : public KeyValueStore {
 public:
  bool Commit() override;
  void DiscardUncommitted() override;
  std::optional<StoredValue> Read(std::string_view key) const override;

 protected:
  void Write(std::string_view key, StoredValue value) override;
  void Erase(std::string_view key) override;

 private:
  std::map<std::string, StoredValue, std::less<>> committed_;
  // A key mapped to nothing is a delete waiting for the commit.
  std::map<std::string, std::optional<StoredValue>, std::less<>> uncommitted_;
};

}  // namespace engine
