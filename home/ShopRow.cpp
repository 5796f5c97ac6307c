/*
 * Gives a shop row its graded background and wires its buy button.
 */
#include "home/ShopRow.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace swarmbreak {

void ShopRow::Fields(engine::FieldList<ShopRow>& f) {
  f.Field("SpriteBGs", &ShopRow::SpriteBGs).Field("imgBG", &ShopRow::imgBG).Field("btn", &ShopRow::btn);
}

void ShopRow::ShowRow(int gradeLevel) {
  const size_t grade = static_cast<size_t>(std::max(gradeLevel, 0));
  // Clamped at both ends: with three sprites, grade -1 shows the first and grade 5 the third.
  if (imgBG && !SpriteBGs.empty()) imgBG->sprite = SpriteBGs[std::min(grade, SpriteBGs.size() - 1)];
  // ShowRow may run again on the same row; a second listener would call OnClick twice per tap.
  if (btn && !wired_) btn->AddListener([this] { OnClick(); });
  wired_ = true;
}

}  // namespace swarmbreak
