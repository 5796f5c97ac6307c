#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"
#include "progression/ItemStandardData.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace swarmbreak {

// One exchange of the standard tab: what it gives and what it costs; greyed
// out while the player cannot pay.
class ItemShopStandard : public engine::Component {
 public:
  static void Fields(engine::FieldList<ItemShopStandard>& f);

  void Init(const ItemStandardData& record);
  void Refresh();

  std::vector<std::string> SpriteBGs;
  engine::Label* tmpProductValue = nullptr;
  engine::Label* tmpPrice = nullptr;
  engine::Image* iconProduct = nullptr;
  engine::Image* imgBG = nullptr;
  engine::Image* iconPrice = nullptr;
  engine::Button* btn = nullptr;
  const ItemStandardData* itemData = nullptr;

 private:
  void OnClick();
  bool wired_ = false;
};

}  // namespace swarmbreak
