#pragma once
#include "engine/templates/FieldList.h"
#include "home/ShopRow.h"
#include "progression/ItemStandardData.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace swarmbreak {

// One exchange of the standard tab: what it gives and what it costs; greyed
// out while the player cannot pay.
class ItemShopStandard : public ShopRow {
 public:
  static void Fields(engine::FieldList<ItemShopStandard>& f);

  void Init(const ItemStandardData& record);
  void Refresh();

  engine::Label* tmpProductValue = nullptr;
  engine::Label* tmpPrice = nullptr;
  engine::Image* iconProduct = nullptr;
  engine::Image* iconPrice = nullptr;
  const ItemStandardData* itemData = nullptr;

 private:
  void OnClick() override;
};

}  // namespace swarmbreak
