#include "engine/storage/SqliteStore.h"

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace engine {
namespace {
bool HasEntriesTable(Database& database) {
  Statement find(database.Connection(), "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'entries'");
  return find.Step();
}

// The value column has no declared type, so SQLite keeps each value in the
// storage class it was bound with: the entry's kind is the value's type.
// A profile that was there before but has lost its table of entries is as
// unreadable as a damaged file: it is kept aside whole, never taken for a new
// player's.
sqlite3* ConnectionWithEntries(Database& database) {
  if (!database.IsNew() && database.IsOnDisk() && !HasEntriesTable(database))
    database.SetAside("its table of entries is missing");
  database.Execute("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
  return database.Connection();
}
}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& folder)
    : database_(std::make_unique<Database>(folder)),
      select_(ConnectionWithEntries(*database_), "SELECT value FROM entries WHERE key = ?1"),
      upsert_(database_->Connection(),
              "INSERT INTO entries (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value"),
      delete_(database_->Connection(), "DELETE FROM entries WHERE key = ?1") {}

bool SqliteStore::Commit() { return database_->Commit(); }

void SqliteStore::DiscardUncommitted() { database_->Rollback(); }

std::optional<StoredValue> SqliteStore::Read(std::string_view key) const {
  select_.Reset();
  select_.Bind(1, key);
  if (!select_.Step()) return std::nullopt;
  std::optional<StoredValue> value;
  switch (select_.KindOf(0)) {
    case Statement::ColumnKind::Integer: value.emplace(std::in_place_type<int64_t>, select_.IntAt(0)); break;
    case Statement::ColumnKind::Real:
      value.emplace(std::in_place_type<float>, static_cast<float>(select_.RealAt(0)));
      break;
    case Statement::ColumnKind::Text: value.emplace(std::in_place_type<std::string>, select_.TextAt(0)); break;
    case Statement::ColumnKind::Blob: value.emplace(StoredBlob{select_.BlobAt(0)}); break;
    case Statement::ColumnKind::Null:
      Log::Error("The profile entry " + std::string(key) + " holds no value; it counts as absent");
  }
  select_.Reset();
  return value;
}

void SqliteStore::Write(std::string_view key, StoredValue value) {
  if (!database_->BeginWrite()) return;
  upsert_.Reset();
  upsert_.Bind(1, key);
  std::visit(
      [this](const auto& held) {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, float>)
          upsert_.Bind(2, static_cast<double>(held));
        else if constexpr (std::is_same_v<Held, std::string>)
          upsert_.Bind(2, std::string_view(held));
        else if constexpr (std::is_same_v<Held, StoredBlob>)
          upsert_.Bind(2, std::span<const std::byte>(held.bytes));
        else
          upsert_.Bind(2, held);
      },
      value);
  upsert_.Run();
  upsert_.Reset();
}

void SqliteStore::Erase(std::string_view key) {
  if (!database_->BeginWrite()) return;
  delete_.Reset();
  delete_.Bind(1, key);
  delete_.Run();
  delete_.Reset();
}

}  // namespace engine
