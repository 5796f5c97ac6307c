#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/Database.h"
#include "engine/storage/Statement.h"

namespace engine {

// Paid purchases, in the table "purchase_ledger" of the profile database.
// A purchase is committed as pending before anything is granted and marked
// granted in the commit that carries the grant, so one interrupted in between
// is still pending at the next start.
class PurchaseLedger {
 public:
  struct Entry {
    int64_t id = 0;
    std::string productId;
  };

  explicit PurchaseLedger(Database& database);

  // Commits at once; returns the purchase's ledger id.
  int64_t RecordPending(const std::string& productId, int64_t utcMilliseconds);
  // Commits at once, with every write made since the purchase was recorded.
  void MarkGranted(int64_t id, int64_t utcMilliseconds);
  std::vector<Entry> Pending() const;

 private:
  Database& database_;
  Statement insert_;
  Statement grant_;
  mutable Statement pending_;
};

}  // namespace engine
