#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "engine/platform/PurchaseService.h"

namespace engine {

// How every scripted payment goes.
enum class PurchaseOutcome { Succeed, Fail, Decline };

// The desktop store: no money changes hands. Before each purchase the
// confirmation hook asks the player (the store dialog); without a hook every
// purchase is confirmed. The outcome setting then decides the store's answer.
class ScriptedPurchaseService : public PurchaseService {
 public:
  using Answer = std::function<void(bool confirmed)>;
  using ConfirmationHook = std::function<void(const Product& product, Answer answer)>;

  ScriptedPurchaseService(std::vector<Product> catalogue, PurchaseLedger& ledger, const WallClock& clock,
                          PurchaseOutcome outcome = PurchaseOutcome::Succeed);

  // "succeed", "fail", "decline": the names the command line uses.
  static std::optional<PurchaseOutcome> OutcomeNamed(std::string_view name);

  void SetOutcome(PurchaseOutcome outcome) { outcome_ = outcome; }
  // The answer may be given at once or later, from the dialog's buttons.
  void SetConfirmationHook(ConfirmationHook hook) { confirm_ = std::move(hook); }

  void Purchase(const std::string& productId) override;

 private:
  void Resolve(const std::string& productId, bool confirmed);

  PurchaseOutcome outcome_;
  ConfirmationHook confirm_;
};

}  // namespace engine
