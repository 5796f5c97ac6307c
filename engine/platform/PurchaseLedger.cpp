/*
 * Keeps purchases as rows whose empty granted_utc_ms means pending. RecordPending() commits a row
 * and returns its id; CommitGrant() takes that id, runs the grant and fills in the time; Pending()
 * lists the rows still without one. Both writers need BeginWrite() to succeed before they touch
 * the table.
 */
#include "engine/platform/PurchaseLedger.h"

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Makes the table before handing out the connection, because insert_ is prepared first and SQLite
// cannot prepare a statement on a missing table.
sqlite3* ConnectionWithLedger(Database& database) {
  database.Execute(
      "CREATE TABLE IF NOT EXISTS purchase_ledger ("
      " id INTEGER PRIMARY KEY AUTOINCREMENT,"
      " product_id TEXT NOT NULL,"
      " recorded_utc_ms INTEGER NOT NULL,"
      " granted_utc_ms INTEGER)");
  return database.Connection();
}
}  // namespace

PurchaseLedger::PurchaseLedger(Database& database)
    : database_(database),
      insert_(ConnectionWithLedger(database), "INSERT INTO purchase_ledger (product_id, recorded_utc_ms) VALUES (?1, ?2)"),
      grant_(database.Connection(), "UPDATE purchase_ledger SET granted_utc_ms = ?2 WHERE id = ?1"),
      pending_(database.Connection(), "SELECT id, product_id FROM purchase_ledger WHERE granted_utc_ms IS NULL ORDER BY id") {}

std::optional<int64_t> PurchaseLedger::RecordPending(const std::string& productId, int64_t utcMilliseconds) {
  if (!database_.BeginWrite()) {
    database_.Commit();  // reports the refusal and clears it
    return std::nullopt;
  }
  insert_.Reset();
  insert_.Bind(1, productId).Bind(2, utcMilliseconds);
  const bool inserted = insert_.Run();
  insert_.Reset();
  // After a failed insert this is not the new purchase's id, so it is returned only once the
  // insert and the commit have succeeded.
  const int64_t id = sqlite3_last_insert_rowid(database_.Connection());
  if (!inserted || !database_.Commit()) {
    Log::Error("The purchase of " + productId + " could not be recorded");
    return std::nullopt;
  }
  return id;
}

bool PurchaseLedger::CommitGrant(int64_t id, int64_t utcMilliseconds, const std::function<void()>& grant) {
  if (!database_.BeginWrite()) {
    database_.Commit();
    Log::Error("Purchase " + std::to_string(id) + " cannot be granted now; it stays pending");
    return false;
  }
  database_.HoldCommits();
  grant();
  grant_.Reset();
  grant_.Bind(1, id).Bind(2, utcMilliseconds);
  const bool marked = grant_.Run();
  grant_.Reset();
  if (!marked) {
    // A grant committed without its mark would be granted again at the next start.
    database_.Rollback();
    database_.ReleaseCommits();  // nothing is left to commit
    Log::Error("Purchase " + std::to_string(id) + " could not be marked granted; it stays pending");
    return false;
  }
  return database_.ReleaseCommits();
}

// Reads all rows into a list first, so the caller can run CommitGrant(), which updates this table,
// while walking the entries.
std::vector<PurchaseLedger::Entry> PurchaseLedger::Pending() const {
  std::vector<Entry> entries;
  pending_.Reset();
  while (pending_.Step()) entries.push_back({pending_.IntAt(0), pending_.TextAt(1)});
  pending_.Reset();
  return entries;
}

}  // namespace engine
