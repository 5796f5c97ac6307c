#pragma once
#include <string_view>

#include "engine/templates/FieldList.h"
#include "home/ShopRow.h"
#include "progression/ItemIapGemData.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace swarmbreak {

// One gem pack of the premium tab. Its button starts the store's purchase of
// the pack; the gems arrive only when the store reports the purchase done.
class ItemGemPack : public ShopRow {
 public:
  static constexpr std::string_view CONTENT = "Purchase with only:\n";

  static void Fields(engine::FieldList<ItemGemPack>& f);

  void Init(const ItemIapGemData& record);
  // The store's price, once it has told it.
  void ShowPrice();

  engine::Label* tmpTitle = nullptr;
  engine::Label* tmpGemCount = nullptr;
  engine::Image* imgIcon = nullptr;
  engine::Label* tmpContent = nullptr;
  const ItemIapGemData* itemData = nullptr;

 private:
  void OnClick() override;
};

}  // namespace swarmbreak
