#include "progression/ShopStaticData.h"

#include <string>

#include "common/StringConst.h"
#include "engine/core/Log.h"
#include "progression/RecordKinds.h"

namespace swarmbreak {
namespace {

void ReportPriceBelowZero(int value, const std::string& file, const char* field) {
  if (value < 0) engine::Log::Error(file + ": " + field + ": " + std::to_string(value) + " is below 0");
}

}  // namespace

void ShopStaticData::Load(RecordSource& source) {
  const auto premiumKinds = RecordKinds<ItemIapGemData>().Add<ItemIapGemData>("ItemIapGemData");
  for (auto& loaded : premiumKinds.Load(source, StringConst::PATH_PREMIUM_DATA)) {
    ReportPriceBelowZero(loaded.record->gem, loaded.file, "gem");
    premiumItems_.push_back(std::move(loaded.record));
  }
  const auto standardKinds = RecordKinds<ItemStandardData>().Add<ItemStandardData>("ItemStandardData");
  for (auto& loaded : standardKinds.Load(source, StringConst::PATH_STANDARD_DATA)) {
    ReportPriceBelowZero(loaded.record->priceValue, loaded.file, "priceValue");
    ReportPriceBelowZero(loaded.record->productValue, loaded.file, "productValue");
    standardItems_.push_back(std::move(loaded.record));
  }
}

}  // namespace swarmbreak
