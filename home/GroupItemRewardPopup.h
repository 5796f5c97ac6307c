#pragma once
#include <string_view>
#include <vector>

#include "shell/PopupUI.h"

namespace engine {
class Button;
}

namespace swarmbreak {

// What a claim has just paid, one small cell per reward, in order.
class GroupItemRewardPopup : public PopupUI {
 public:
  static constexpr std::string_view kCellTemplate = "UI/Home/RewardMini";

  static void Fields(engine::FieldList<GroupItemRewardPopup>& f);

  void Awake() override;
  void Open() override;

  engine::Entity* content = nullptr;  // parent of the cells
  engine::Button* btnClose = nullptr;

 private:
  void DestroyCells();

  std::vector<engine::Entity*> cells_;
};

}  // namespace swarmbreak
