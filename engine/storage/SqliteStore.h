#pragma once
#include <filesystem>
#include <memory>

#include "engine/storage/Database.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Statement.h"

namespace engine {

// The key-value store on disk: the table "entries" of the profile database.
// Uncommitted writes are dropped when the store closes, as they would be by a
// crash; the program commits before it quits. A write the database refuses
// (another process holds it) is dropped, and the next commit says so.
class SqliteStore : public KeyValueStore {
 public:
  // Opens (or creates) <folder>/profile.db.
  explicit SqliteStore(const std::filesystem::path& folder);

  bool Commit() override;
  void DiscardUncommitted() override;
  std::optional<StoredValue> Read(std::string_view key) const override;

  // The connection, for the services whose tables share the profile's commits.
  Database& SharedDatabase() { return *database_; }

 protected:
  void Write(std::string_view key, StoredValue value) override;
  void Erase(std::string_view key) override;

 private:
  // Declared first so that it outlives the statements below.
  std::unique_ptr<Database> database_;
  mutable Statement select_;
  Statement upsert_;
  Statement delete_;
};

}  // namespace engine
