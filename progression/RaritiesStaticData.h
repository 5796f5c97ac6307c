#pragma once
#include <vector>

#include "common/ItemEnums.h"
#include "progression/RarityData.h"
#include "progression/RecordIndex.h"

namespace swarmbreak {

// Every rarity tier, by tier.
class RaritiesStaticData {
 public:
  void Load(RecordSource& source);

  // The record, or null after logging "Rarity Id doesn't available :" and the key.
  const RarityData* GetData(Rarity key) const;
  const std::vector<const RarityData*>& Records() const { return index_.Records(); }

 private:
  RecordIndex<Rarity, RarityData> index_;
};

}  // namespace swarmbreak
