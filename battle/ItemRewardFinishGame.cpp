/*
 * Fills one reward row and redraws its amount, working each multiple out from the count kept by
 * Init rather than from the number on screen.
 */
#include "battle/ItemRewardFinishGame.h"

#include "common/Extensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace swarmbreak {

void ItemRewardFinishGame::Fields(engine::FieldList<ItemRewardFinishGame>& f) {
  f.Field("imgRarity", &ItemRewardFinishGame::imgRarity).Field("imgIcon", &ItemRewardFinishGame::imgIcon);
  f.Field("tmpCount", &ItemRewardFinishGame::tmpCount);
}

void ItemRewardFinishGame::Init(const std::string& rarity, const std::string& icon, int64_t count) {
  if (imgRarity) imgRarity->sprite = rarity;
  if (imgIcon) imgIcon->sprite = icon;
  _count = count;
  ShowCount(count);
}

// Calls do not build on each other: with a count of 50, Multiply(2) and then Multiply(3) show 100
// and then 150.
void ItemRewardFinishGame::Multiply(int coefficient) { ShowCount(_count * coefficient); }

void ItemRewardFinishGame::ShowCount(int64_t count) {
  if (tmpCount) tmpCount->SetText("x" + Extensions::ToShortStringK(count));
}

}  // namespace swarmbreak
