#pragma once
#include <memory>

#include "shell/PopupUI.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace swarmbreak {

class UserItem;

// A material or ticket stack: its icon, name, how many are held and what it is for.
class ItemInformationPopupUI : public PopupUI {
 public:
  static void Fields(engine::FieldList<ItemInformationPopupUI>& f);

  void Awake() override;
  void Open() override;
  void Init(std::shared_ptr<UserItem> item);

  std::shared_ptr<UserItem> userItem;
  engine::Label* tmpTitle = nullptr;
  engine::Label* tmpDes = nullptr;
  engine::Label* tmpCount = nullptr;
  engine::Image* imgIcon = nullptr;
  engine::Image* imgIconFrame = nullptr;
  engine::Button* btnClose = nullptr;
};

}  // namespace swarmbreak
