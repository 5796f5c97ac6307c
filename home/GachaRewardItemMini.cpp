/*
 * Fills a reward cell with a frame, an icon and a count; the overload for an item looks these up
 * and passes "1", which CountText turns into a hidden label.
 */
#include "home/GachaRewardItemMini.h"

#include <charconv>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/EquipmentLook.h"

namespace swarmbreak {

void GachaRewardItemMini::Fields(engine::FieldList<GachaRewardItemMini>& f) {
  f.Field("imgFrame", &GachaRewardItemMini::imgFrame).Field("imgIcon", &GachaRewardItemMini::imgIcon);
  f.Field("tmpCount", &GachaRewardItemMini::tmpCount);
}

void GachaRewardItemMini::Init(const UserEquipment& elementData, Callback callback) {
  const EquipmentLook look = EquipmentLook::Of(elementData);
  Init(look.frame, look.icon, "1", std::move(callback));
}

void GachaRewardItemMini::Init(const std::string& frame, const std::string& icon, const std::string& countText,
                               Callback callback) {
  if (imgFrame) imgFrame->sprite = frame;
  if (imgIcon) imgIcon->sprite = icon;
  const std::string shown = CountText(countText);
  if (tmpCount) {
    tmpCount->entity().SetActive(!shown.empty());
    tmpCount->SetText(shown);
  }
  // Replaced on every Init, so filling a cell again without a callback drops the earlier one.
  callback_ = std::move(callback);
}

std::string GachaRewardItemMini::CountText(const std::string& countText) {
  long long number = 0;
  const char* end = countText.data() + countText.size();
  const auto [stop, error] = std::from_chars(countText.data(), end, number);
  // The whole text must parse: "12" gives "x12" and "1" gives nothing, while "1.5K" stops at the
  // point and is returned unchanged, as is a number too large for long long.
  if (error != std::errc{} || stop != end) return countText;
  return number > 1 ? "x" + countText : std::string();
}

}  // namespace swarmbreak
