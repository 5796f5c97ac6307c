/*
 * Pages a strip of banners by shifting its content sideways, one strip width per page. The step is
 * measured once in Start, and the arrows are listened to only while the component is enabled.
 */
#include "home/BannersSnap.h"

#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "home/ClickSound.h"

namespace swarmbreak {

void BannersSnap::Fields(engine::FieldList<BannersSnap>& f) {
  f.Field("btnLeft", &BannersSnap::btnLeft).Field("btnRight", &BannersSnap::btnRight);
  f.Field("tfContent", &BannersSnap::tfContent).Field("maxBanner", &BannersSnap::maxBanner);
}

void BannersSnap::Start() {
  if (const auto* strip = entity().GetComponent<engine::RectTransform>()) itemW = -strip->canvasRect().width;
}

void BannersSnap::OnEnable() {
  if (btnLeft) btnLeft->AddListener([this] { Left(); });
  if (btnRight) btnRight->AddListener([this] { Right(); });
}

void BannersSnap::OnDisable() {
  if (btnLeft) btnLeft->RemoveAllListeners();
  if (btnRight) btnRight->RemoveAllListeners();
}

void BannersSnap::Left() { Page(curBanner == 0 ? curBanner : curBanner - 1); }

// On the last banner the page stays where it is, though the click still sounds.
void BannersSnap::Right() { Page(curBanner == maxBanner - 1 ? curBanner : curBanner + 1); }

void BannersSnap::Page(int banner) {
  PlayClickSound();
  curBanner = banner;
  // For a strip 600 wide, itemW is -600 and banner 2 puts the content at -1200.
  if (tfContent) tfContent->anchoredPosition.x = itemW * static_cast<float>(curBanner);
}

}  // namespace swarmbreak
