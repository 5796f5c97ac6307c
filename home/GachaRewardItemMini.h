#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"
#include "progression/UserEquipment.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace swarmbreak {

// A small cell of a reward grid: an icon in its rarity's frame, with a count.
class GachaRewardItemMini : public engine::Component {
 public:
  using Callback = std::function<void()>;

  static void Fields(engine::FieldList<GachaRewardItemMini>& f);

  // The item's icon at its rarity in the rarity's frame; no count.
  void Init(const UserEquipment& elementData, Callback callback = {});
  // A count that reads as a number shows as "x" and the number when above 1
  // and not at all otherwise; a shortened amount (1.5K) shows as it is.
  void Init(const std::string& frame, const std::string& icon, const std::string& countText, Callback callback = {});

  // The count label's text as the cell shows it; empty when hidden.
  static std::string CountText(const std::string& countText);

  engine::Image* imgFrame = nullptr;
  engine::Image* imgIcon = nullptr;
  engine::Label* tmpCount = nullptr;

 private:
  Callback callback_;
};

}  // namespace swarmbreak
