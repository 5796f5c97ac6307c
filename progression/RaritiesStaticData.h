#pragma once
#include <vector>

#include "common/ItemEnums.h"
#include "progression/RarityData.h"
#include "progression/RecordIndex.h"

namespace swarmbreak {

// Every rarity tier, by tier. A manual merge has room for two items besides
// the main one, so a tier asking for more (or fewer than none) is reported
// and brought into that range as it loads.
class RaritiesStaticData {
 public:
  static constexpr int kMaxSubCount = 2;

  void Load(RecordSource& source);

  // The record, or null after logging "Rarity Id doesn't available :" and the key.
  const RarityData* GetData(Rarity key) const;
  // The record, or null without a word.
  const RarityData* Find(Rarity key) const { return index_.Find(key); }
  const std::vector<const RarityData*>& Records() const { return index_.Records(); }

 private:
  RecordIndex<Rarity, RarityData> index_;
};

}  // namespace swarmbreak
