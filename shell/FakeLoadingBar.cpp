/*
 * Counts timeRemain down each frame, draws the elapsed share as a fill and a percentage, and
 * requests the next scene when the time is used up. The bar follows the clock alone and measures
 * no real loading.
 */
#include "shell/FakeLoadingBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace swarmbreak {

void FakeLoadingBar::Fields(engine::FieldList<FakeLoadingBar>& f) {
  f.Field("imgForeGround", &FakeLoadingBar::imgForeGround)
      .Field("tmpProcessing", &FakeLoadingBar::tmpProcessing)
      .Field("timeLoading", &FakeLoadingBar::timeLoading)
      .Field("sceneNameNext", &FakeLoadingBar::sceneNameNext)
      .Field("startFill", &FakeLoadingBar::startFill);
}

void FakeLoadingBar::Start() {
  timeRemain = timeLoading;
  Show(startFill);
  isProcess = true;
}

void FakeLoadingBar::Update() {
  if (!isProcess) return;
  // Tested before the subtraction, so the full bar is drawn for a frame before the load. Clearing
  // isProcess first keeps later updates from requesting it again.
  if (timeRemain <= 0) {
    isProcess = false;
    world().scenes().LoadSceneAsync(sceneNameNext);
    return;
  }
  timeRemain -= engine::Time::deltaTime();
  Show(FillAfter(timeLoading - timeRemain));
}

float FakeLoadingBar::FillAfter(float elapsed) const {
  const float progress = timeLoading > 0 ? elapsed / timeLoading : 1;
  // With 4 seconds and a startFill of 0.15, 0.4 seconds still shows 0.15, while 1 second shows
  // 0.25.
  return std::clamp(std::max(startFill, progress), 0.0f, 1.0f);
}

std::string FakeLoadingBar::PercentText(float fill) {
  return std::to_string(static_cast<int>(std::nearbyint(fill / 0.01f))) + std::string(STR_PERCENT);
}

void FakeLoadingBar::Show(float fill) {
  if (imgForeGround) imgForeGround->fillAmount = fill;
  if (tmpProcessing) tmpProcessing->SetText(PercentText(fill));
}

}  // namespace swarmbreak
