/*
 * Answers purchases without a real store. Purchase() checks the product and gets a yes or no, from
 * the hook if one is set; Resolve() turns that and outcome_ into a failure notice or
 * CompletePurchase(). Results go through Post(), so the listener hears them from Update(), not
 * from inside Purchase().
 */
#include "engine/platform/ScriptedPurchaseService.h"

#include "engine/core/Log.h"

namespace engine {

ScriptedPurchaseService::ScriptedPurchaseService(std::vector<Product> catalogue, PurchaseLedger& ledger,
                                                 const WallClock& clock, PurchaseOutcome outcome)
    : PurchaseService(std::move(catalogue), ledger, clock), outcome_(outcome) {}

std::optional<PurchaseOutcome> ScriptedPurchaseService::OutcomeNamed(std::string_view name) {
  if (name == "succeed") return PurchaseOutcome::Succeed;
  if (name == "fail") return PurchaseOutcome::Fail;
  if (name == "decline") return PurchaseOutcome::Decline;
  return std::nullopt;
}

void ScriptedPurchaseService::Purchase(const std::string& productId) {
  const Product* product = FindProduct(productId);
  if (!product) {
    Log::Error("Purchase of unknown product '" + productId + "'");
    Post([this, productId] { FailPurchase(productId, PurchaseFailure::UnknownProduct); });
    return;
  }
  Answer answer = [this, productId](bool confirmed) {
    Post([this, productId, confirmed] { Resolve(productId, confirmed); });
  };
  if (confirm_)
    confirm_(*product, std::move(answer));
  else
    answer(true);
}

// The player's no wins over the setting: unconfirmed under Succeed still ends as Declined. The
// setting is read here, so SetOutcome() still counts while a dialog is open.
void ScriptedPurchaseService::Resolve(const std::string& productId, bool confirmed) {
  if (!confirmed || outcome_ == PurchaseOutcome::Decline)
    FailPurchase(productId, PurchaseFailure::Declined);
  else if (outcome_ == PurchaseOutcome::Fail)
    FailPurchase(productId, PurchaseFailure::StoreFailure);
  else
    CompletePurchase(productId);
}

}  // namespace engine
