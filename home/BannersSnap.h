#pragma once
#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace swarmbreak {

// A strip of banners a page wide, paged by its left and right arrows.
class BannersSnap : public engine::Component {
 public:
  static void Fields(engine::FieldList<BannersSnap>& f);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void Left();
  void Right();

  engine::Button* btnLeft = nullptr;
  engine::Button* btnRight = nullptr;
  engine::RectTransform* tfContent = nullptr;
  int maxBanner = 3;
  // A page's step: minus the strip's width once it has started.
  float itemW = -500;
  int curBanner = 0;

 private:
  void Page(int banner);
};

}  // namespace swarmbreak
