#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Button;
class Entity;
class Image;
class Label;
}  // namespace engine

namespace swarmbreak {

class UserEquipment;
class UserItem;
struct ItemBagData;

// One item cell: the item's icon in its rarity's frame, the slot symbol,
// the stars of its tier and its enchant level, or a stack's count. Tapping
// it opens the item's popup; lists that pick items pass their own callback.
class ItemInventory : public engine::Component {
 public:
  using Callback = std::function<void(const std::string& cellId)>;

  static void Fields(engine::FieldList<ItemInventory>& f);

  void Awake() override;

  // Shows the item, or the empty look for none.
  void Init(std::shared_ptr<UserItem> item, Callback callback = nullptr);
  virtual void LoadEmptyUI();
  virtual void LoadItemUI();
  virtual void OnClickItem();

  bool IsEmpty() const { return userItem == nullptr; }

  std::string id;  // a fresh GUID per cell
  engine::Label* tmpEnchantLevel = nullptr;
  engine::Label* tmpCount = nullptr;
  engine::Image* imgDesign = nullptr;
  engine::Image* imgIcon = nullptr;
  engine::Image* imgbg = nullptr;
  std::vector<engine::Image*> stars;
  engine::Button* btnItem = nullptr;

  const ItemBagData* itemData = nullptr;
  std::shared_ptr<UserItem> userItem;
  std::shared_ptr<UserEquipment> userEquipment;
  Callback OnClick;
};

}  // namespace swarmbreak
