/*
 * Loads the currency records into an index keyed by their currency and answers lookups from it.
 */
#include "progression/CurrencyStaticData.h"

#include "common/StringConst.h"

namespace swarmbreak {

void CurrencyStaticData::Load(RecordSource& source) {
  for (auto& loaded : RecordKinds<CurrencyData>().Add<CurrencyData>("CurrencyData").Load(source, StringConst::PATH_CURRENCIES_DATA)) {
    // Copied out first, because the next line moves loaded away.
    const Currency key = loaded.record->currency;
    index_.Add(std::move(loaded), key, "currency");
  }
}

const CurrencyData* CurrencyStaticData::GetData(Currency key) const { return index_.Get(key, "Item Id doesn't available :"); }

}  // namespace swarmbreak
