#include "progression/ShopStaticData.h"

#include "common/StringConst.h"
#include "progression/RecordKinds.h"

namespace swarmbreak {

void ShopStaticData::Load(RecordSource& source) {
  for (auto& loaded : RecordKinds<ItemIapGemData>().Add<ItemIapGemData>("ItemIapGemData").Load(source, StringConst::PATH_PREMIUM_DATA))
    premiumItems_.push_back(std::move(loaded.record));
  for (auto& loaded : RecordKinds<ItemStandardData>().Add<ItemStandardData>("ItemStandardData").Load(source, StringConst::PATH_STANDARD_DATA))
    standardItems_.push_back(std::move(loaded.record));
}

}  // namespace swarmbreak
