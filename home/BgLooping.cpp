/*
 * Slides the image from its starting position by a growing fraction of a tile, wrapping both axes
 * separately.
 */
#include "home/BgLooping.h"

#include "engine/ui/RectTransform.h"

namespace swarmbreak {
namespace {

float Drift(float offset) {
  offset -= BgLooping::kStep;
  // At 0.002 a frame, a tile takes about 500 updates before the offset returns to 0.
  return offset < -1 ? 0 : offset;
}

}  // namespace

void BgLooping::Fields(engine::FieldList<BgLooping>& f) {
  f.Field("image", &BgLooping::image).Field("tileSize", &BgLooping::tileSize);
}

void BgLooping::Start() {
  if (image) origin_ = image->anchoredPosition;
}

void BgLooping::Update() {
  curOffSet = {Drift(curOffSet.x), Drift(curOffSet.y)};
  if (image) image->anchoredPosition = origin_ + engine::Vec2{curOffSet.x * tileSize.x, curOffSet.y * tileSize.y};
}

}  // namespace swarmbreak
