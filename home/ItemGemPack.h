#pragma once
#include <string_view>
#include <vector>

#include "engine/templates/FieldList.h"
#include "engine/core/Component.h"
#include "progression/ItemIapGemData.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace swarmbreak {

// One gem pack of the premium tab. Its button starts the store's purchase of
// the pack; the gems arrive only when the store reports the purchase done.
class ItemGemPack : public engine::Component {
 public:
  static constexpr std::string_view CONTENT = "Purchase with only:\n";

  static void Fields(engine::FieldList<ItemGemPack>& f);

  void Init(const ItemIapGemData& record);
  // The store's price, once it has told it.
  void ShowPrice();

  std::vector<std::string> SpriteBGs;
  engine::Label* tmpTitle = nullptr;
  engine::Label* tmpGemCount = nullptr;
  engine::Image* imgIcon = nullptr;
  engine::Image* imgBG = nullptr;
  engine::Label* tmpContent = nullptr;
  engine::Button* btn = nullptr;
  const ItemIapGemData* itemData = nullptr;

 private:
  void OnClick();
  bool wired_ = false;
};

}  // namespace swarmbreak
