#pragma once
#include <vector>

#include "common/ItemEnums.h"
#include "progression/CurrencyData.h"
#include "progression/RecordIndex.h"

namespace swarmbreak {

// Every currency record, by currency.
class CurrencyStaticData {
 public:
  void Load(RecordSource& source);

  // The record, or null after logging "Item Id doesn't available :" and the key.
  const CurrencyData* GetData(Currency key) const;
  const std::vector<const CurrencyData*>& Records() const { return index_.Records(); }

 private:
  RecordIndex<Currency, CurrencyData> index_;
};

}  // namespace swarmbreak
