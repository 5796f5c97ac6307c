#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Database.h"
#include "engine/storage/Statement.h"

namespace engine {

// Paid purchases, in the table "purchase_ledger" of the profile database.
// A purchase is committed as pending before anything is granted; the grant
// and the purchase's "granted" mark are then made in one commit, so a
// purchase interrupted anywhere is either still pending at the next start or
// granted and marked, never granted and pending.
class PurchaseLedger {
 public:
  struct Entry {
    int64_t id = 0;
    std::string productId;
  };

  explicit PurchaseLedger(Database& database);

  // Commits at once; the purchase's ledger id, or nothing (logged) when the
  // database cannot be written now.
  std::optional<int64_t> RecordPending(const std::string& productId, int64_t utcMilliseconds);
  // Runs `grant` and marks the purchase granted in one commit, which every
  // commit asked for inside `grant` (the profile's save) joins. When the
  // database cannot be written now, `grant` is not run and the purchase stays
  // pending. True when the grant and the mark reached the disk.
  bool CommitGrant(int64_t id, int64_t utcMilliseconds, const std::function<void()>& grant);
  std::vector<Entry> Pending() const;

 private:
  Database& database_;
  Statement insert_;
  Statement grant_;
  mutable Statement pending_;
};

}  // namespace engine
