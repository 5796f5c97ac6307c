#include "engine/platform/PurchaseLedger.h"

#include <sqlite3.h>

namespace engine {
namespace {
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

int64_t PurchaseLedger::RecordPending(const std::string& productId, int64_t utcMilliseconds) {
  database_.BeginWrite();
  insert_.Reset();
  insert_.Bind(1, productId).Bind(2, utcMilliseconds);
  insert_.Run();
  insert_.Reset();
  int64_t id = sqlite3_last_insert_rowid(database_.Connection());
  database_.Commit();
  return id;
}

void PurchaseLedger::MarkGranted(int64_t id, int64_t utcMilliseconds) {
  database_.BeginWrite();
  grant_.Reset();
  grant_.Bind(1, id).Bind(2, utcMilliseconds);
  grant_.Run();
  grant_.Reset();
  database_.Commit();
}

std::vector<PurchaseLedger::Entry> PurchaseLedger::Pending() const {
  std::vector<Entry> entries;
  pending_.Reset();
  while (pending_.Step()) entries.push_back({pending_.IntAt(0), pending_.TextAt(1)});
  pending_.Reset();
  return entries;
}

}  // namespace engine
